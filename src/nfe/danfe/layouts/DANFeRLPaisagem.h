#pragma once
// The DANFE of one NF-e across an A4 landscape page: the portrait form's bands and rules with the receipt stub as a
// vertical strip along the first page's edge, vertical box titles, the wider item list split in two panels (code,
// EAN and description; the rest) and the instalments five a row.

#include "DANFeRLRetrato.h"

namespace tavoren::nfe {

class TfrlDANFeRLPaisagem : public TfrlDANFeRLRetrato {
public:
    TfrlDANFeRLPaisagem() : TfrlDANFeRLRetrato(true) {}
};

} // namespace tavoren::nfe
