#pragma once
// The invoice picker of the return screens: the logged-in company's invoices of one kind (mode 'N' outgoing invoices
// to return, 'L' customer returns, any other letter entry invoices), never cancelled ones, newest number first, and
// under them the items of the highlighted invoice with what is still returnable. Enter or a double click takes the
// highlighted invoice; an invoice whose items were all returned by returns not cancelled cannot be taken. In modes
// 'N' and 'L' a load narrows the list; in mode 'N' the user chooses a "Total" or "Parcial" return.

#include "UnBaseListaNotas.h"

namespace tavoren {

class TFormLNF : public TFormBaseListaNotas {
    Q_OBJECT
public:
    explicit TFormLNF(QWidget* parent = nullptr);
    ~TFormLNF() override;

    // Set by the caller before showing (with Modo, 'F' by default, and FiltroExtra, appended to the WHERE clause).
    QString JuncaoExtra;  // a join after the operation's, in mode 'N' only
    int Parceiro = 0;     // only this party's invoices (bound), when above 0

    // The choice of RGDev: 0 "Total", 1 "Parcial", -1 none.
    int TipoDevolucao() const { return Escolha(); }

    void FormShow() override;
    void DBGridNFKeyPress(QChar& Key);
    void DBGridNFColEnter();
    void DBGridNFTitleClick(int Coluna) override;
    void CarregarNotas();
    void ListarNotas() override { CarregarNotas(); }

protected:
    // An invoice whose items were all returned by returns not cancelled.
    bool PodeTomar() override;

private:
    void OrdenarPorColuna(const QString& Coluna);
    void reabrir();
    QString m_coluna = QStringLiteral("nfnum");
    bool m_colunaTexto = false;
    QString m_texto;
};

const TDeclaracaoTela& DeclaracaoFormLNF();

// The quantity of an invoice's items still returnable: each item's quantity less what returns not cancelled took of
// its product and packaging (an invoice without items has none).
double QuantidadeRestanteNota(int Nota);
// The lines of an invoice as the invoice pickers list them, both markers :0 and :1 its code: nfiprocod, proref,
// prodes, nfiuvedes, nficstcod, nficfopcod, qtde, what is still returnable (qtde_disp_devol) and valor.
QString SQLItensRestantesNota();

} // namespace tavoren
