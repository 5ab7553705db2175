// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/title_card.h"

#include "shell/title_card_layout.h"

namespace catena {

// Binds the click of Command1 to a handler that shows Form2; the binding captures this card, which
// must outlive it.
FormEvents TitleCard::Events() {
    return FormEvents{
        .activate = {},
        .clicks = {{form1::Command1, [this] { Command1_Click(); }}},
        .changes = {},
    };
}

void TitleCard::Command1_Click() {
    runtime_.Show(FormId::Form2);
}

}  // namespace catena
