/*
 * Finds entry invoices by number, series and supplier, lists them with their items and prints the
 * authorisation to receive the goods as fixed-width text. Once the filter passes its checks,
 * QueryNF opens, and its scroll event opens QueryNFI for the current invoice; a change in a filter
 * box closes both. Printing does not read QueryNFI: the invoices and their items are first copied
 * into plain structs, then laid out in pages while a small class keeps the line count. Screen and
 * paper share one item query, so a change to it shows in both.
 */
#include "UnAutRec.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/Sessao.h"
#include "framework/routines/ImpressaoTexto.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/FormAguarde.h"
#include "stock/maintenance/TelasManutencao.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace tavoren {

using namespace Qt::StringLiterals;

namespace {

// With 4 header lines and 6 lines of invoice block, a page has room for 50 items of one invoice.
constexpr int kLinhasPagina = 60;

// Markers in order: number, series, supplier, company. The join to opnf drops an invoice whose
// operation is not of nature 'E', while the supplier's name comes from a subselect, so a supplier
// without a par row still leaves the invoice listed.
const char* const kNotas =
    "select nfnum, nfserie, nfdlan, nfparcod, Cast((select pardes from par where parcod = nfparcod) as varchar(60)) as "
    "fornecedor from nf,opnf where nfnum = :0 and nfserie = :1 and nfparcod = :2 and nfempparcod =:3 and opnfnat = "
    "'E' and opnfcod=nfopnfcod order by nfdlan";
// Inner joins throughout: an item whose product lacks its segment, brand or ssegdes row appears
// neither in the grid nor on paper.
const char* const kItens =
    "select nfipprocod, cast(segdes||' '||marcasdes||' '||ssegdes as varchar(254)) as descricao,ssegdes from nfi join "
    "pro on nfinfnum = :0 and nfinfserie = :1 and nfinfparcod = :2 and nfinfempparcod = :3 and procod = nfipprocod "
    "join seg on segcod=prosegcod join marcas on marcascod=promarcascod join sseg on ssegcod=prossegcod order by "
    "nfipprocod";

QString e(const QString& t, int n) { return AlinharTexto(t, n, u'e', true); }
QString d(const QString& t, int n) { return AlinharTexto(t, n, u'd', true); }

// The page being written: its header and the lines it holds.
class Paginas {
public:
    Paginas(TImpressaoTexto& s, const TAutorizacaoRecebimento& a) : m_saida(s), m_a(a) {}
    void Cabecalho()
    {
        // Raised before it is printed, so the first page shows 0001.
        ++m_pagina;
        // Assigned rather than added, because a header starts a fresh page; it must equal the
        // number of lines written below.
        m_linhas = 4;
        const QString data = m_a.Emissao.toString(u"dd/MM/yyyy"_s), hora = m_a.Emissao.toString(u"hh:mm:ss"_s);
        // Each header line adds up to the 137 columns of the rule under it: here 70 + 45 + 9 for "
        // Emissao:" + 13, then 80 + 44 + 13 and 114 + 10 + 13.
        m_saida.Linha(e(m_a.Empresa, 70) + d(u"Pagina: "_s + QString::number(m_pagina).rightJustified(4, u'0'), 45)
                      + u" Emissao:"_s + d(data, 13));
        m_saida.Linha(e(u"Autorizacao de recebimento de mercadorias"_s, 80) + d(u"Hora...:"_s, 44) + d(hora, 13));
        m_saida.Linha(e(u" "_s, 114) + d(u"Usuario:"_s, 10) + d(m_a.Login.toUpper(), 13));
        m_saida.Linha(QString(137, u'='));
    }
    // The page is ejected before the header is written; the other way round the header would land
    // at the foot of the old page.
    void Saltar()
    {
        m_saida.SaltarPagina();
        Cabecalho();
    }
    // Does not check for room itself: the caller makes sure that six lines are free or has just
    // begun a new page.
    void Nota(const TNotaAutorizacao& n)
    {
        m_saida.Linha();
        m_saida.Linha(e(u"Nota Fiscal"_s, 15) + e(u"Data Lan."_s, 13) + e(u"Cod. Forn."_s, 14) + e(u"Fornecedor"_s, 50));
        m_saida.Linha(e(n.Numero + u"-"_s + n.Serie, 15) + e(n.Lancamento, 13) + e(n.Fornecedor, 14)
                      + e(n.NomeFornecedor, 50));
        m_saida.Linha();
        m_saida.Linha(e(u"Cod."_s, 12) + e(u"Produto"_s, 50) + d(u"Embalagem"_s, 25) + d(u"Qtde. Entregue"_s, 25));
        m_saida.Linha();
        // Three blank lines, two of captions and one of values; a line added above must be added
        // here too, or pages run over.
        m_linhas += 6;
    }
    int Linhas() const { return m_linhas; }
    // For lines the caller writes straight to the print run, which this class does not see.
    void Somar(int n) { m_linhas += n; }

private:
    TImpressaoTexto& m_saida;
    // Held by reference, so the authorisation must outlive the page writer.
    const TAutorizacaoRecebimento& m_a;
    int m_pagina = 0, m_linhas = 0;
};

} // namespace

QByteArray PreparacaoAutorizacaoRecebimento()
{
    // The length 3 keeps the NUL byte, at which a plain C string would end. The "2" stands in a
    // literal of its own because the compiler would otherwise read it as a further digit of the
    // hex escape.
    return QByteArray("\x1bx\0", 3) + "\x1bP" + "\x1b\x0f" + "\x1b" "2" + "\x1bO" + "\x1b+B";
}

void EscreverAutorizacaoRecebimento(TImpressaoTexto& Saida, const TAutorizacaoRecebimento& a)
{
    Saida.Preparar(PreparacaoAutorizacaoRecebimento());
    Paginas p(Saida, a);
    p.Cabecalho();
    for (const TNotaAutorizacao& n : a.Notas) {
        // With 54 lines used the block still fits (54 + 6 = 60); with 55 it goes to a new page.
        if (p.Linhas() + 6 > kLinhasPagina)
            p.Saltar();
        p.Nota(n);
        for (const TItemAutorizacao& i : n.Itens) {
            // At 60 lines used the item moves to a new page, where header and repeated block bring
            // the count to 10 before it is written.
            if (p.Linhas() + 1 > kLinhasPagina) {
                p.Saltar();
                p.Nota(n);
            }
            Saida.Linha(e(i.Produto, 12) + e(i.Descricao, 50) + d(i.Embalagem, 25) + d(u"_________________"_s, 25));
            p.Somar(1);
        }
        // Fits up to 57 used lines. Past that the closing lines are dropped, not carried over to a
        // new page.
        if (p.Linhas() + 3 <= kLinhasPagina) {
            Saida.Linha(u" "_s);
            Saida.Linha(QString(137, u'-'));
            Saida.Linha(u" "_s);
            p.Somar(3);
        }
    }
    // Ejects the last page; the ones before it were ejected by Saltar.
    Saida.SaltarPagina();
}

TFormAutRec::TFormAutRec(QWidget* parent) : TFormBase(parent), DsNF(&QueryNF, false), DsNFI(&QueryNFI, false)
{
    DefinirAjuda(this, kAjudaRecebimento);
    setObjectName(u"FormAutRec"_s);
    QueryNF.Name = u"QueryNF"_s;
    QueryNFI.Name = u"QueryNFI"_s;
    // The items are closed first, so an empty or closed invoice list leaves the item grid empty
    // instead of showing the items of the invoice before.
    QueryNF.AfterScroll = [this](TDataSet&) {
        QueryNFI.Close();
        if (QueryNF.Active() && !QueryNF.IsEmpty()) {
            QueryNFI.SetSQL(QString::fromLatin1(kItens));
            QueryNFI.Open(QVariantList{QueryNF[u"nfnum"].AsInteger(), QueryNF[u"nfserie"].AsString(),
                                       QueryNF[u"nfparcod"].AsInteger(), Sessao().Empresa});
        }
    };
    // Fills the control members used below, so it must run before them. The names "nf" and "nfi"
    // are those the grids in the declaration refer to.
    Componentes.Construir(AreaCliente(), DeclaracaoFormAutRec(), {{"nf", &DsNF}, {"nfi", &DsNFI}});
    setWindowTitle(u"Autorização de Recebimento de Mercadorias"_s);
    // The declaration names this box only as a target of the supplier lookup and binds no member
    // to it, hence the search by name.
    EditFornDes = Componentes.Controle<QLineEdit>(u"EditFornDes"_s);
    for (QLineEdit* edit : {EditNF, EditSerie, EditFornCod}) {
        edit->setMaxLength(8);
        // Closing on each change of text keeps an invoice found by earlier values from being
        // printed under the new ones.
        connect(edit, &QLineEdit::textChanged, this, [this] { FecharListas(); });
    }
    DBGridNF->SetReadOnly(true);
    DBGridNFI->SetReadOnly(true);
    AtualizarBotoes();
}

void TFormAutRec::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this);
}

void TFormAutRec::AtualizarBotoes() { tbImprimir->setEnabled(QueryNF.Active() && !QueryNF.IsEmpty()); }

void TFormAutRec::FecharListas()
{
    QueryNFI.Close();
    QueryNF.Close();
    AtualizarBotoes();
}

// Stops at the first failure and puts the focus on the box at fault; empty boxes are reported
// before a number that does not parse.
bool TFormAutRec::ValidarFiltro()
{
    const std::pair<QLineEdit*, QString> obrigatorios[] = {
        {EditNF, u"Informe o número da nota fiscal."_s},
        {EditSerie, u"Informe a série da nota fiscal."_s},
        {EditFornCod, u"Informe o fornecedor da nota fiscal."_s}};
    for (const auto& [edit, mensagem] : obrigatorios)
        if (edit->text().trimmed().isEmpty()) {
            MostrarMensagem(mensagem, tmInformacao);
            edit->setFocus();
            return false;
        }
    bool inteiro = false;
    EditNF->text().trimmed().toInt(&inteiro);
    if (!inteiro) {
        MostrarMensagem(u"O número da nota fiscal deve ser um número inteiro."_s, tmAdvertencia);
        EditNF->setFocus();
        return false;
    }
    // A code that names no supplier stops here without a further word.
    return !EditFornDes->text().trimmed().isEmpty();
}

void TFormAutRec::tbSelecionarClick()
{
    if (!ValidarFiltro())
        return;
    {
        // The inner block ends the wait before the buttons are updated.
        TAguarde aguarde(2);
        // Also disables printing, so it stays disabled if opening the query fails.
        FecharListas();
        QueryNF.SetSQL(QString::fromLatin1(kNotas));
        QueryNF.Open(QVariantList{EditNF->text().trimmed().toInt(), EditSerie->text().trimmed(),
                                  EditFornCod->text().trimmed().toInt(), Sessao().Empresa});
    }
    AtualizarBotoes();
}

// Needs QueryNF open. Items are read through a query of their own for each invoice, so the result
// does not depend on which invoice is selected in the grid.
TAutorizacaoRecebimento TFormAutRec::LerAutorizacao(const QDateTime& Emissao)
{
    TAutorizacaoRecebimento a;
    a.Empresa = AbrirConsultaValor(u"select pardes from par where parcod = :0"_s, Sessao().Empresa).toString();
    a.Login = Sessao().Login;
    a.Emissao = Emissao;
    // Keeps the grid from following the walk through the rows; the row that was current is
    // restored at the end.
    TControlesDesligados semNotas(QueryNF);
    const int linha = QueryNF.RecNo();
    for (QueryNF.First(); !QueryNF.Eof(); QueryNF.Next()) {
        TNotaAutorizacao n{QueryNF[u"nfnum"].AsString(), QueryNF[u"nfserie"].AsString().trimmed(),
                           QueryNF[u"nfdlan"].AsDate().toString(u"dd/MM/yyyy"_s), QueryNF[u"nfparcod"].AsString(),
                           QueryNF[u"fornecedor"].AsString(), {}};
        TQuery itens(QString::fromLatin1(kItens));
        // The series goes in as the row holds it; only the printed one is trimmed.
        itens.Open(QVariantList{QueryNF[u"nfnum"].AsInteger(), QueryNF[u"nfserie"].AsString(),
                                QueryNF[u"nfparcod"].AsInteger(), Sessao().Empresa});
        for (itens.First(); !itens.Eof(); itens.Next())
            n.Itens.append({itens[u"nfipprocod"].AsString(), itens[u"descricao"].AsString(), itens[u"ssegdes"].AsString()});
        a.Notas << n;
    }
    if (linha > 0)
        QueryNF.SetRecNo(linha);
    return a;
}

void TFormAutRec::tbImprimirClick()
{
    if (!QueryNF.Active() || QueryNF.IsEmpty())
        return;
    const QVariant escolha = MostrarEscolhaImpressora(Sessao().Login.toUpper() + u", prepare a impressora:"_s);
    // Anything but a filled list counts as no choice, and nothing is printed.
    if (escolha.typeId() != QMetaType::QVariantList || escolha.toList().isEmpty())
        return;
    const QString porta = escolha.toList().value(0).toString();
    // A missing or unreadable fourth entry converts to 0 and is raised to one copy.
    const int copias = qMax(1, escolha.toList().value(3).toInt());
    // Disabled for the whole run, so that neither a second print nor a new selection can be
    // started from these controls while the rows are being read.
    QList<QWidget*> controles{tbImprimir, tbSelecionar, DBGridNF, DBGridNFI};
    for (QWidget* w : controles)
        w->setEnabled(false);
    // An error ends the loop: copies already finished stay printed, the remaining ones are
    // skipped, and the controls are still enabled again below.
    try {
        TAguarde aguarde(1);
        // Each copy its own run from page 1, with the server's clock of its own moment.
        for (int c = 0; c < copias; ++c) {
            TImpressaoTexto saida(porta, u"AutorizacaoRecebimento.txt"_s);
            EscreverAutorizacaoRecebimento(saida, LerAutorizacao(ObterDataHoraServidor()));
            saida.Fechar();
        }
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
    for (QWidget* w : controles)
        w->setEnabled(true);
    // The loop above enabled Print unconditionally; this puts it back to what the list allows.
    AtualizarBotoes();
}

void TFormAutRec::tbSairClick() { close(); }

} // namespace tavoren
