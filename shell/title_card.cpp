#include "shell/title_card.h"

namespace catena {

FormEvents TitleCard::Events() {
    return FormEvents{
        .activate = {},
        .clicks = {{"Command1", [this] { Command1_Click(); }}},
        .changes = {},
    };
}

void TitleCard::Command1_Click() {
    runtime_.Show(FormId::Form2);
}

}  // namespace catena
