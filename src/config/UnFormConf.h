#pragma once
// The configuration screen ("Configurações do Sistema"): the logged-in company's configuration row and its side
// tables, edited through TDMConf. Configuration rows are never inserted or deleted here; altering needs the
// user's alter right on the screen's menu entry. Controls bound to a column carry the column name as objectName
// (a column shown twice: "<column>_2"), except the named ones: DBEdit1 (confdirinst), DBEdit9
// (confdirlogoinicial), DBCheckBox6 (confmappv), DBCheckBox4 (conf_agrup_doc_baixa), DBCheckBox23
// (conf_permite_agrup_cob_dist). See docs/config.md.

#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/TextosLongos.h"
#include "framework/widgets/UnBase.h"

#include <QString>

#include <functional>
#include <optional>

namespace tavoren {

class TDMConf;
class TPainelGRID;

// Seams to parts built elsewhere; each may be left empty.
struct TGanchosFormConf {
    // May the user alter the configuration (the alter right of the screen's menu entry; inserting and deleting are
    // never offered)? Empty: yes.
    std::function<bool(QWidget* tela)> PodeAlterar;
    // The main window's start logo: a picture file to show, or '' to hide it.
    std::function<void(const QString& arquivo)> MostrarLogoInicial;
    // Sends the collection-rule test message (host, port, user, password, sender, SSL and TLS from the row).
    // Empty: EnviarEmail (ClienteSMTP.h).
    std::function<void(const QString& host, const QString& porta, const QString& usuario, const QString& senha,
                       const QString& de, const QString& nomeRemetente, bool ssl, bool tls,
                       const QString& corpo)>
        EnviarEmailTeste;
};
TGanchosFormConf& GanchosFormConf();

// The screen's controls, their columns, pages and groups (UnFormConfTela.cpp).
const TDeclaracaoTela& DeclaracaoFormConf();

class TFormConf : public TFormBase {
    Q_OBJECT
public:
    explicit TFormConf(TDMConf* dm = nullptr, QWidget* parent = nullptr);
    ~TFormConf() override;

    TDMConf& DM() const { return *m_dm; }
    bool PodeAlterar() const { return m_podeAlterar; }

    void FormShow() override;
    void FormKeyPress(QChar& Key) override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void FormClose(TCloseAction& Action) override;

    void tbNovoClick() {}
    void tbAlterarClick();
    void tbGravarClick();
    void tbSairClick();
    void SbDirClick();
    void SbDir1Click();
    void bbTestarClick();
    void DBCheckBox6Click();
    void DBCheckBox4Click();
    void DBCheckBox23Click();
    void DBGridReguaDblClick();
    void EditDiasExit();
    void EditSMSKeyPress(QChar& Key);
    void GroupBox45Exit();

    // The screen's part of moving to the row, and of a state change (called by the data module).
    void AposRolar();
    void EstadoMudou();

private:
    void ValidarAntesGravar();

    TDMConf* m_dm;
    bool m_podeAlterar = true;
    std::optional<TTextosLongos> m_textos; // the invoice note and the packing list note
    std::function<void()> m_preparaPainelTC, m_preparaPainelPDV;
    bool m_painelTCPronto = false, m_painelPDVPronto = false;

public:
    // The components (every one is found by name in Componentes; these are the ones the handlers use).
    TConstrutorTela Componentes{this};
    QTabWidget* PageControl1 = nullptr;
    QToolButton *tbNovo = nullptr, *tbAlterar = nullptr, *tbGravar = nullptr, *tbExcluir = nullptr, *tbSair = nullptr;
    QToolButton *SbDir = nullptr, *SbDir1 = nullptr;
    QComboBox* ComboOrdemMapa = nullptr;
    QComboBox *cbHoraIniFV = nullptr, *cbMinIniFV = nullptr, *cbSegIniFV = nullptr;
    QComboBox *cbHoraFimFV = nullptr, *cbMinFimFV = nullptr, *cbSegFimFV = nullptr;
    QPlainTextEdit *MemoMensNF = nullptr, *MemoObsRomaneio = nullptr;
    TDBGrid *DBGridImpressora = nullptr, *DBGridEsi = nullptr, *DBGridRegua = nullptr, *DBGridPDVi = nullptr;
    TDBGrid *DBGridCliPadraoLP = nullptr, *DBGridCliPadraoTC = nullptr;
    QGroupBox* GroupBox45 = nullptr;
    QLineEdit *EditDias = nullptr, *EditSMS = nullptr;
    QPlainTextEdit* MemoRegua = nullptr;
    QPushButton* bbTestar = nullptr;
    // Entry panels: the default client's collection types and the point-of-sale terminals.
    QLineEdit *EditCodTC = nullptr, *EditDesTC = nullptr, *EditSeqTC = nullptr;
    TPainelGRID *PainelTC = nullptr, *PainelPDV = nullptr;
};

} // namespace tavoren
