#pragma once

struct SaveData;

// Values that no play writes, but that a hand, another build or a damaged copy may, brought back where what they should
// be is plain. Each mend logs one warning. What is not plain is left for the start to refuse.
namespace ValueMends {

void Apply(SaveData& save);

} // namespace ValueMends
