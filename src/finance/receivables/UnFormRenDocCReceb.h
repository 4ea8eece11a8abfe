#pragma once
// The renegotiation of receivable titles: the renegotiation screen with the receivables' policy (titles 'CRC' and
// 'CRO' not advanced; new titles 'CRC' numbered 1, 2, 3 ...; the client's credit moved; the value stored with its
// discount and interest; due dates within the client's term unless the user may exceed it).

#include "finance/renegotiation/UnFormRenDoc.h"

namespace tavoren {

class TFormRenDocCReceb : public TFormRenDoc {
    Q_OBJECT
public:
    explicit TFormRenDocCReceb(QWidget* parent = nullptr);
};

} // namespace tavoren
