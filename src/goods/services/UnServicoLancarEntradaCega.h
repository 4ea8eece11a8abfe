#pragma once
// The blind check of an entry invoice, one per invoice: a header in entrcega (pending, "P") and one entrcegai row per
// product and packaging of the invoice with its quantity and nothing counted yet; saving the invoice again refreshes
// the quantities and keeps what was counted. It runs inside the caller's transaction (the goods entry's
// save), so the check is committed or rolled back with the invoice; on its own it runs one of its own.

namespace tavoren {

class TServicoLancarEntradaCega {
public:
    explicit TServicoLancarEntradaCega(int CodigoNota) : m_nota(CodigoNota) {}
    // The check's code.
    int Lancar();

private:
    int m_nota;
};

} // namespace tavoren
