#pragma once
// The configuration screen ("Configurações do Sistema"): the logged-in company's configuration row and its side
// tables, edited through TDMConf. Configuration rows are never inserted or deleted here; altering needs the
// user's alter right on the screen's menu entry. Controls bound to a column carry the column name as objectName
// (a column shown twice: "<column>_2"), except the named ones: DBEdit1 (confdirinst), DBEdit9
// (confdirlogoinicial), DBCheckBox6 (confmappv), DBCheckBox4 (conf_agrup_doc_baixa), DBCheckBox23
// (conf_permite_agrup_cob_dist). See docs/config.md.

#include "UnBase.h"

#include <QPointer>
#include <QString>

#include <functional>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace tavoren {

class TDBGrid;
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
    struct TLookupPendente {
        QPointer<QLineEdit> codigo;
        QPointer<QLineEdit> descricao;
        QPointer<QToolButton> botao;
        QString coluna;
    };
    bool EhColunaLookup(const QString& coluna) const;
    QWidget* LinhaLookup(QLineEdit* codigo, const QString& coluna);
    void CriarLookups();
    void CriarPaineis();
    void PreencherDescricoes();
    void CriarControles();
    void ValidarAntesGravar();
    void GravarMemos();
    QWidget* Pagina(const QString& aba);
    QGroupBox* Grupo(const QString& aba, const QString& grupo);

    TDMConf* m_dm;
    bool m_podeAlterar = true;
    QString m_mensNFCarregada, m_obsRomaneioCarregada;
    QHash<QString, QWidget*> m_paginas;
    QHash<QString, QGroupBox*> m_grupos;
    QList<TLookupPendente> m_lookupsPendentes;
    QList<QWidget*> m_botoesLookup;
    QList<QWidget*> m_paineisCampos;
    QList<QPair<QString, QLineEdit*>> m_camposPDV;
    std::function<void()> m_preparaPainelTC, m_preparaPainelPDV;
    bool m_painelTCPronto = false, m_painelPDVPronto = false;

public:
    QTabWidget* PageControl1 = nullptr;
    QPushButton *tbNovo = nullptr, *tbAlterar = nullptr, *tbGravar = nullptr, *tbExcluir = nullptr,
                *tbSair = nullptr;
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
