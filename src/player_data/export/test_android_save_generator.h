#pragma once

#include "player_data/cloud/android_cloud_save_model.h"

// Makes cloud copies to try a restore with. For development only.
namespace TestAndroidSaveGenerator {

// From the documents that a developer keeps in the folder Saves beside the data folder. Throws when one is missing.
AndroidCloudSaveModel GenerateAndroidCloudSaveModel();
// A made-up player, five creatures into the game, who is owed a refund after a restore.
AndroidCloudSaveModel GenerateDeviceSaveModel();

} // namespace TestAndroidSaveGenerator
