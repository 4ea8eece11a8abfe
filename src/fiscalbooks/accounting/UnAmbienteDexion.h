#pragma once
// "Ambiente Dexion" (TFormAmbienteDexion, routine "formdexion"): the files for the Dexion accounting system. Its
// "Livro Eletrônico" tab writes the adapted fiscal book file (GerarArquivoDexion) for the period, purpose, nature,
// kinds of operation and folder chosen, its progress in the memo; the two manual values of the assessment are on
// their own tab; "Exportação" writes the accounting postings file (GerarLancamentosDexion); "Relatórios" runs the
// cash statement report. The inputs are remembered per user under the names
// the electronic fiscal book and the Sintegra screens share. Layout: UnAmbienteDexionTela.cpp.

#include "LancamentosDexion.h"
#include "LivroDexion.h"

#include "fiscalbooks/electronicbook/UnBaseLivroFiscal.h"

class QCheckBox;

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormAmbienteDexion();

class TFormAmbienteDexion : public TFormBaseLivroFiscal {
    Q_OBJECT
public:
    explicit TFormAmbienteDexion(QWidget* parent = nullptr);

    QDateEdit *Dti = nullptr, *Dtf = nullptr;
    QCheckBox *CheckVendas = nullptr, *CheckCompras = nullptr, *CheckEntradas = nullptr, *CheckSaidas = nullptr;
    QAbstractButton* bbImprimir = nullptr;
    // "Exportação": the accounting postings of the period, in the folder of the book file.
    QDateEdit *dtExpDe = nullptr, *dtExpAte = nullptr;
    QLineEdit* EditEmp = nullptr;
    QPlainTextEdit* Memo2 = nullptr;
    QAbstractButton* bbGerar = nullptr;

    void tbGerarClick() override;
    void bbImprimirClick();
    // Writes the postings file; what was written (no file when the period has no entry or it failed).
    TResultadoLancamentosDexion bbGerarClick();
    // The inputs as a generation takes them.
    TParametrosLivroDexion Parametros() const;

private:
    void LerEntradas();
};

void InstalarTelaAmbienteDexion();

} // namespace tavoren
