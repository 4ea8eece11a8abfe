#pragma once
// What the screens of the "|"-delimited books share (the electronic fiscal book's TFormLivro_Eletronico, the
// accounting system's TFormAmbienteDexion): the period, purpose, nature, species, models and folder of the file
// with the two typed values of the assessment, remembered per user under the names the Sintegra screens share; a
// run told in the memo, the written file's summary after it; the software house of register 0125; and the parts
// of their layouts that stand alike (each screen's declaration joins them with its own lines).

#include "UnLivroEletronico.h"

#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <functional>
#include <vector>

namespace tavoren {

// The installation's software house, as the electronic fiscal book's settings give it.
TSoftwareHouseLivro LerSoftwareHouseLivro();

class TFormBaseLivroFiscal : public TFormBase {
    Q_OBJECT
public:
    // The inputs are remembered as the screen closes.
    ~TFormBaseLivroFiscal() override;

    TConstrutorTela Componentes{this};
    QDateEdit *Dtinicio = nullptr, *Dtfim = nullptr;
    QComboBox *cbOpnfNat = nullptr, *ComboFinalidade = nullptr;
    QLineEdit *EditEspecie = nullptr, *EditCodModeloNF = nullptr, *EditCodModeloNFDev = nullptr,
              *EditLocal = nullptr, *Edit06 = nullptr, *Edit09 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QAbstractButton *tbGerar = nullptr, *bbLocal = nullptr;

    virtual void tbGerarClick() = 0;
    void tbSairClick();
    void bbLocalClick();
    // The file the last generation wrote ('' none).
    QString UltimoArquivo() const { return m_ultimo; }

    void FormShow() override;

protected:
    using TFormBase::TFormBase;
    // Once the components are built: the memo read-only, the species of six characters, the folder chosen with
    // the button only, every nature.
    void Preparar();
    // Runs `Gerar` with its progress in the memo (emptied as the writing starts, the CFOP question asked in a
    // message box), then the written file's summary; an error shown as a warning, the last file kept.
    void GerarNaTela(const std::function<QString(const TEventosLivroEletronico&)>& Gerar);

private:
    QString m_ultimo;
};

// The title band, the bar ("&Gerar", "A&juda", "&Sair"), the tabs and the first one, "Livro Eletrônico", with
// the period.
std::vector<TItem> CabecalhoTelaLivro(const char* Faixa);
std::vector<TItem> FinalidadeTelaLivro();
// The folder of the file with its button.
std::vector<TItem> LocalTelaLivro();
// The memo of the run, closing the first tab; then the tab of the two typed values of the assessment.
std::vector<TItem> ProcessamentoEApuracaoTelaLivro();

} // namespace tavoren
