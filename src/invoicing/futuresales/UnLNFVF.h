#pragma once
// The future-sale invoice chooser: the logged-in company's invoices that qualify, newest first, optionally only
// those of one load, with the items of the highlighted one. Mode 'N' (a new delivery) lists the sales under an
// operation with future delivery (types "VE", "VV", "VI") and asks "Total" or "Parcial"; any other mode lists the
// deliveries (type "SR"). Enter or a double click on a grid takes the highlighted invoice; it writes nothing. The
// company and the load are bound values; the caller's filters are its own text, never the user's.

#include "invoicing/returns/UnBaseListaNotas.h"

namespace tavoren {

class TFormLNFVF : public TFormBaseListaNotas {
    Q_OBJECT
public:
    explicit TFormLNFVF(QWidget* parent = nullptr);
    ~TFormLNFVF() override;

    // Set by the caller before showing (with Modo, 'L' by default, and FiltroExtra, appended unchanged).
    bool SomenteEmissaoPropria = false;
    QString FiltroNFe; // appended in mode 'N' after the type condition

    // The choice of RGDev: 0 "Total", 1 "Parcial", -1 none (or not asked).
    int TipoEntrega() const;

    void FormShow() override;
    void ListarNotas() override;
    void DBGridNFTitleClick(int Coluna) override;
};

const TDeclaracaoTela& DeclaracaoFormLNFVF();

} // namespace tavoren
