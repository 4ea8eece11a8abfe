#pragma once
// "Gerar Arquivos ROI" (TFormROI, routine "formroi"): the date range, finality, models, note numbers and series of
// the company's ROI file (GerarArquivoROI), the folder's text files and their sending to the tax authority's FTP
// server (EnviarArquivosFTP). The last choices come back per user (TRegistroWindows: "DtiROI", "DtfROI", "FinROI",
// "ModNFROI", "ModNFdevROI", "Tipo75ROI", "ItemNFROI", "DirROI", "IPROI", "UsuarioROI"); the password never. FTPS
// only when "FTPSROI" is 1 ("CAFTPROI" the authorities' PEM file). Layout: UnFormROITela.cpp.

#include "UnROI.h"

#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormROI();

class TFormROI : public TFormBase {
    Q_OBJECT
public:
    explicit TFormROI(QWidget* parent = nullptr);
    ~TFormROI() override;

    TConstrutorTela Componentes{this};
    QDateEdit *Dtinicio = nullptr, *Dtfim = nullptr;
    QComboBox *ComboFinalidade = nullptr, *ComboCond = nullptr;
    QLineEdit *EditCodModeloNF = nullptr, *EditCodModeloNFDev = nullptr, *EditNum = nullptr, *EditSerie = nullptr,
              *EditLocal = nullptr, *EditIP = nullptr, *EditUsuario = nullptr, *EditSenha = nullptr;
    QCheckBox *Check75 = nullptr, *CheckItemTARE = nullptr;
    QListWidget* FileListBox1 = nullptr;
    QLabel *Label10 = nullptr, *Label11 = nullptr;
    QAbstractButton *tbGerar = nullptr, *ToolButton1 = nullptr, *tbSair = nullptr, *bbLocal = nullptr;

    void tbGerarClick();
    void ToolButton1Click();
    void tbSairClick();
    void bbLocalClick();
    void EditLocalChange();
    // The number box normalised and checked: its items in `Itens`; false (the message shown) when it is bad.
    bool ValidarFaixasNF(QStringList& Itens);
    // The file the last generation wrote ('' none).
    QString UltimoArquivo() const { return m_ultimo; }

    void FormShow() override;

protected:

private:
    void LerConfiguracao();
    void GravarConfiguracao();
    void GerarArquivoROI(const QDateTime& Inicio, const QDateTime& Fim, const QStringList& Itens);
    QString m_ultimo;
};

void InstalarTelaROI();

} // namespace tavoren
