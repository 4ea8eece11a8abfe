#pragma once
// "Ambiente Dexion" (TFormAmbienteDexion, routine "formdexion"): the files for the Dexion accounting system. Its
// "Livro Eletrônico" tab writes the adapted fiscal book file (GerarArquivoDexion) for the period, purpose, nature,
// kinds of operation and folder chosen, its progress in the memo; the two manual values of the assessment are on
// their own tab; "Exportação" writes the accounting postings file (GerarLancamentosDexion); "Relatórios" runs the
// cash statement report. The inputs are remembered per user under the names
// the electronic fiscal book and the Sintegra screens share. Layout: UnAmbienteDexionTela.cpp.

#include "LancamentosDexion.h"
#include "LivroDexion.h"

#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormAmbienteDexion();

class TFormAmbienteDexion : public TFormBase {
    Q_OBJECT
public:
    explicit TFormAmbienteDexion(QWidget* parent = nullptr);
    ~TFormAmbienteDexion() override;

    TConstrutorTela Componentes{this};
    QDateEdit *Dtinicio = nullptr, *Dtfim = nullptr, *Dti = nullptr, *Dtf = nullptr;
    QComboBox *cbOpnfNat = nullptr, *ComboFinalidade = nullptr;
    QLineEdit *EditEspecie = nullptr, *EditCodModeloNF = nullptr, *EditCodModeloNFDev = nullptr,
              *EditLocal = nullptr, *Edit06 = nullptr, *Edit09 = nullptr;
    QCheckBox *CheckVendas = nullptr, *CheckCompras = nullptr, *CheckEntradas = nullptr, *CheckSaidas = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QAbstractButton *tbGerar = nullptr, *bbLocal = nullptr, *bbImprimir = nullptr;
    // "Exportação": the accounting postings of the period, in the folder of the book file.
    QDateEdit *dtExpDe = nullptr, *dtExpAte = nullptr;
    QLineEdit* EditEmp = nullptr;
    QPlainTextEdit* Memo2 = nullptr;
    QAbstractButton* bbGerar = nullptr;

    void tbGerarClick();
    void tbSairClick();
    void bbLocalClick();
    void bbImprimirClick();
    // Writes the postings file; what was written (no file when the period has no entry or it failed).
    TResultadoLancamentosDexion bbGerarClick();
    // The inputs as a generation takes them.
    TParametrosLivroDexion Parametros() const;
    // The file the last generation wrote ('' none).
    QString UltimoArquivo() const { return m_ultimo; }

    void FormShow() override;

private:
    void LerEntradas();
    void GravarEntradas();
    QString m_ultimo;
};

void InstalarTelaAmbienteDexion();

} // namespace tavoren
