#pragma once
// "Complemento de Nota Fiscal": a complement invoice of the ICMS, ICMS ST or DIFAL of an earlier invoice (the base
// invoice), of an operation of type "IC". Outgoing ("Complemento de Saída") it complements a client's invoice and is
// numbered by the company; incoming ("Complemento de Entrada") it is a supplier's, its number typed or read from the
// supplier's NF-e XML, whose signature and protocol are checked before anything of it is used. The complement starts
// with the base invoice's lines; the clerk types the tax amounts to complement, and only the lines whose ICMS, ST or
// DIFAL figures changed are saved. The save writes nf, nfi and nfe (the newer column family, keyed by nfcod) in one
// transaction, its number from the operation's layout (f_seqnf) and its code from nf_nfcod_seq taken inside it, so a
// failed save takes neither. The base invoice is chosen on TFormComplICMSListaNF. Menu key "formcomplicms". See
// docs/outgoing-maintenance.md.

#include "framework/data/DataSet.h"
#include "framework/data/EventosFiscais.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <QHash>
#include <QVariant>

#include <memory>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class QToolButton;

namespace tavoren {

class TCriadorLookup;
class TDatabase;
class TDBGrid;
class TWizardPageControl;

inline constexpr const char* kTituloComplICMS = "COMPLEMENTO DE NOTA FISCAL [v18.01.04.01]";

class TFormComplICMS : public TFormBase {
    Q_OBJECT
public:
    enum TModo { mEntrada = 0, mSaida = 1 };

    // `Banco`: the connection the complement is read and written on (a second workstation's in the tests); none:
    // dbkuo.
    explicit TFormComplICMS(QWidget* parent = nullptr, TDatabase* Banco = nullptr);
    ~TFormComplICMS() override;

    TUpdateSQL UsNF, UsNFI, UsNFE;
    TQuery QueryNF, QueryNFI, QueryNFE;
    TDataSource DsNF, DsNFI, DsNFE;
    TConstrutorTela Componentes{this};

    QTabWidget* PageControl1 = nullptr;
    QToolButton *tbNovo = nullptr, *tbGravar = nullptr, *tbBuscar = nullptr, *tbImportarXML = nullptr,
                *tbSair = nullptr, *bbOpNF = nullptr, *bbLnf = nullptr;
    QLineEdit *DBEdit1 = nullptr, *DBEdit22 = nullptr, *DBEditNFNum = nullptr, *DBEditNFSerie = nullptr;
    QPlainTextEdit* Mnfobs = nullptr;
    TDBGrid* DBGridNFEntr = nullptr;

    void FormShow() override;
    void FormClose(TCloseAction& Action) override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;

    void bbSaidaClick();
    void bbEntradaClick();
    void tbNovoClick();
    void tbGravarClick();
    void tbBuscarClick();
    void tbImportarXMLClick();
    void tbSairClick();
    void bbOpNFClick();
    void bbLnfClick();
    void DsNFStateChange();
    void QueryNFAfterScroll();
    void DBGridNFEntrColEnter();
    void DBGridNFEntrColExit();

    // The supplier's NF-e file read into the complement being typed (incoming): refused with its reason when it
    // is no NF-e, its signature or protocol does not hold or it is addressed to another company; otherwise its
    // figures fill the lines found for the supplier's codes and the header. Runs in the processing window.
    void ImportarArquivoXML(const QString& Arquivo);

    TModo Modo() const { return m_modo; }
    // The lines copied from the base invoice, for the clerk to type into.
    void CopiarItensNotaBase(int NotaBase);

private:
    TDatabase& banco() const;
    void definirModo(TModo Modo);
    QString natureza() const { return m_modo == mSaida ? QStringLiteral("S") : QStringLiteral("E"); }
    void carregarOperacao();
    void escolherNotaBase();
    void gravar();
    void restaurarChaves();
    void reabrirDetalhes();
    void QueryNFIBeforePost(TDataSet& d);
    void importar(const QString& Arquivo);

    TDatabase* m_banco;
    int m_empresa = 0, m_usuario = 0;
    TModo m_modo = mSaida;
    RegistroOperacaoFiscal m_operacao;
    QString m_obs;                   // the observation as loaded
    bool m_travaItens = true;        // the grid takes no new rows and loses none, except while the screen fills it
    bool m_inserir = false;
    QHash<QString, QVariant> m_aoEditar; // the ICMS, ST and DIFAL figures of a line when its edit began
    QString m_celulaAoEntrar;            // the rate cell's text when its column was entered
    QString m_operacaoAoEntrar, m_operacaoDesAoEntrar; // the operation's code and description as its edit was entered
    TWizardPageControl* m_assistente = nullptr;
    TCriadorLookup* m_lookupOperacao = nullptr;
};

const TDeclaracaoTela& DeclaracaoFormComplICMS();
std::vector<TFieldDef> CamposItensComplICMS();
std::vector<TFieldDef> CamposNFeComplICMS();

} // namespace tavoren
