/*
 * Keeps the cell through which a Life learns that its owner has gone. It is made when an owner is
 * first watched and freed by its last holder, which may be long after the owner.
 */
#include "engine/core/owner.h"

#include "engine/core/names.h"

#include <stdexcept>

namespace {

int cellsInUse = 0;

} // namespace

Life::Life(const Owner* owner) {
    if (!owner)
        return;
    if (!owner->life.cell) {
        // Starts at one holder, the owner's own Life; Hold below adds this one.
        owner->life.cell = new Cell;
        ++cellsInUse;
    }
    cell = owner->life.cell;
    Hold();
}

Life::~Life() {
    if (cell && --cell->holders == 0) {
        delete cell;
        --cellsInUse;
    }
}

int Life::WatchedCount() {
    return cellsInUse;
}

bool Life::Is(const Owner* owner) const {
    return cell && owner && cell == owner->life.cell;
}

void Owner::EndLife() {
    if (life.cell)
        life.cell->alive = false;
    // A later watcher gets a fresh cell, so a Scope can be used again after End.
    life = {};
}

Owner* Application() {
    static Owner* const application = new Owner;
    return application;
}

void ThrowEmptyRef(const std::type_info& pointerType) {
    throw std::logic_error("Used an empty or destroyed " + TypeName(pointerType));
}
