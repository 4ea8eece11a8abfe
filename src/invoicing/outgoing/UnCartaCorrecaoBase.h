#pragma once
// What the two correction-letter screens share: the invoice's letter "Carta de Correção Eletrônica - NFCCe"
// (TFormNFCCe, UnNFCCe.h) and the service order's (TFormNFCCeServ, UnNFCCeServ.h). Novo picks the document from its
// search list, shows the recipient's current data beside edits for the new ones and starts from the document's
// latest letter; Gravar records the letter (UnCartaCorrecao.h: the corrections and the numbered letter in one
// transaction, the document locked first); Buscar only shows a document; Imprimir runs the letter's report in the
// outside report viewer. Each screen gives its document's data sets, statements and item corrections.

#include "UnCartaCorrecao.h"
#include "framework/data/DataSet.h"
#include "framework/search/ConsultaBusca.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <vector>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class QToolButton;

namespace tavoren {

class TDatabase;

class TFormCartaCorrecaoBase : public TFormBase {
    Q_OBJECT
public:
    ~TFormCartaCorrecaoBase() override;

    // The document (nf, serv) and its lines (nfi, servi); the screens name them as their document does.
    TQuery QueryDocumento, QueryItens;
    TDataSource DsDocumento, DsItens;
    TConstrutorTela Componentes{this};

    QToolButton *tbNovo = nullptr, *tbGravar = nullptr, *tbBuscar = nullptr, *tbImprimir = nullptr,
                *tbSair = nullptr, *bbCFOP = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QLineEdit *EditOpNFDes = nullptr, *EditForDes = nullptr, *EditCNPJ = nullptr;
    QLineEdit *EditEnderecoAtual = nullptr, *EditEnderecoNovo = nullptr, *EditBairroAtual = nullptr,
              *EditBairroNovo = nullptr, *EditFoneAtual = nullptr, *EditFoneNovo = nullptr, *EditCEPAtual = nullptr,
              *EditCEPNovo = nullptr, *EditRazaoAtual = nullptr, *EditRazaoNova = nullptr,
              *EditFantasiaAtual = nullptr, *EditFantasiaNova = nullptr;
    QComboBox *cbTipoFreteAtual = nullptr, *cbTipoFreteNovo = nullptr;
    QPlainTextEdit *MemoObsAtual = nullptr, *MemoObsNova = nullptr;

    void FormShow() override;
    void FormClose(TCloseAction& Action) override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;

    void tbNovoClick();
    void tbBuscarClick();
    void tbGravarClick();
    void tbImprimirClick();
    void tbSairClick();

    // The document shown (0 none).
    int CodigoDocumento() const;
    // The letter recorded by the last save.
    const TCartaGravada& UltimaCarta() const { return m_ultima; }

protected:
    TFormCartaCorrecaoBase(TDocumentoCarta Documento, QWidget* parent, TDatabase* Banco);
    // Builds the screen from its declaration over the two sources; the derived constructor calls it.
    void Montar(const TDeclaracaoTela& Declaracao, const QString& FonteDocumento, const QString& FonteItens);
    TDatabase& banco() const;

    // The document's key column and the columns its header and checks read.
    virtual QString CampoCodigo() const = 0;
    // The search lists of Novo (the documents a letter may correct) and of Buscar (any of the company's).
    virtual TConsultaBusca BuscaNovo() const = 0;
    virtual TConsultaBusca BuscaBuscar() const = 0;
    // The tax number, the recipient's name and the operation's text of the document.
    virtual QString SQLCabecalho() const = 0;
    // The checks before the save; false stops it (the refusal already shown).
    virtual bool ConferirAntesGravar();
    // The document's lines as the letter's item corrections.
    virtual QList<TItemCarta> ItensCarta() = 0;
    // A line of the latest letter that corrects an item ("CFOP", "CST_ICMS") put back as a pending change.
    virtual void CarregarLinhaItem(const TLinhaCarta& Linha) = 0;
    virtual QString Relatorio() const = 0;
    // Enabling by state; a screen with more controls extends it.
    virtual void AjustarControlesEdicao(bool Editando);

    void DsDocumentoStateChange();
    void QueryDocumentoAfterScroll();
    void QueryItensAfterScroll();
    void CarregarCarta();
    void MostrarDadosAtuais();
    void LimparNovos();

    TDocumentoCarta m_documento;
    TDatabase* m_banco;
    int m_empresa = 0, m_usuario = 0;
    bool m_inserir = false;
    TCartaGravada m_ultima;
};

// The lines both letter screens show alike: the toolbar, and the page of the recipient's and the document's data
// with its current values beside the new ones (`Legenda`: the page's caption).
std::vector<TItem> BarraCartaCorrecao();
std::vector<TItem> PaginaDadosCartaCorrecao(const char* Legenda);

} // namespace tavoren
