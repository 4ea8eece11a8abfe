/*
 * Builds a new document in memory from a sale invoice, or shows a stored one beside its sale, and
 * keeps grids and buttons in step with it. The calculated fields and the buttons rest on venda()
 * and nota(), which give 0 when there is nothing to work on. MostrarNota and MontarDaVenda load
 * the rows, moving through the items filters the lots, and Preenchendo tells rows added by the
 * code from rows the user tries to add. A derived screen calls PrepararGrades once its controls
 * are bound and Concluir after it, since Concluir already sets the state of the grids.
 */
#include "UnBaseNotaVenda.h"

#include "framework/crud/EventosPermissao.h"
#include "framework/data/Database.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/TotalColuna.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>

namespace tavoren {

namespace {

// With the plain join, a sale whose party is not in par gives no row, and venda() then answers 0;
// with the left join it is read with a null pardes. The operation is required either way.
QString SQLVenda(bool ParceiroObrigatorio)
{
    return QStringLiteral("select nf.*, pardes, opnftopnfcod, opnfsta from nf ") +
           (ParceiroObrigatorio ? QStringLiteral("join") : QStringLiteral("left join")) +
           QStringLiteral(" par on parcod = nfparcod join opnf on opnfcod = nfopnfcod where nfcod = :0");
}

} // namespace

// temLote is not a stored column: the select adds it so that MontarDaVenda can mark each item with
// "S" or "N". The calculated fields are filled by the two CalcFields methods.
TFormBaseNotaVenda::TFormBaseNotaVenda(QWidget* parent, const char* FormatoQuantidade, bool ParceiroObrigatorio)
    : TFormBase(parent),
      QueryDev("select * from nf where nfcod = :0"),
      QueryNFIDev("select *, cast('' as varchar(1)) as temLote from nfi where nfinfcod = :0 order by nfiprocod",
                  {TFieldDef("Des").Calculated(TFieldType::ftString, 254).DisplayLabel("Produto"),
                   TFieldDef("qtde").Calculated(TFieldType::ftFloat).DisplayFormat(FormatoQuantidade),
                   TFieldDef("qtde_restante").Calculated(TFieldType::ftFloat).DisplayFormat(FormatoQuantidade),
                   TFieldDef("proref").Calculated(TFieldType::ftString, 60),
                   TFieldDef("preco").Calculated(TFieldType::ftFloat).DisplayFormat("#,##0.00")}),
      QueryNfiLoteDev("select * from nfilote where nfilotenfcod = :0 order by nfilotelotecod",
                      {TFieldDef("qtde").Calculated(TFieldType::ftFloat).DisplayFormat(FormatoQuantidade),
                       TFieldDef("lotedes").Calculated(TFieldType::ftString, 254),
                       TFieldDef("qtde_restante").Calculated(TFieldType::ftFloat).DisplayFormat(FormatoQuantidade)}),
      QueryNFV(SQLVenda(ParceiroObrigatorio)),
      QueryNFIV("select *, (select count(nfilotelotecod) from nfilote where nfilotenfcod = nfinfcod and "
                "nfiloteprocod = nfiprocod and nfiloteuvecod = nfiuvecod) as QtdeLotes from nfi where nfinfcod=:0 "
                "order by nfiprocod"),
      QueryNFILoteV("select nfilote.*, lotedes from nfilote join lote on lotecod = nfilotelotecod where "
                    "nfilotenfcod = :0 order by nfilotelotecod"),
      DsDev(&QueryDev, false), DSNFIDev(&QueryNFIDev), DsNfiLotesDev(&QueryNfiLoteDev), DSNFV(&QueryNFV, false)
{
    for (auto [q, nome] : {std::pair{&QueryDev, "QueryDev"}, {&QueryNFIDev, "QueryNFIDev"},
                           {&QueryNfiLoteDev, "QueryNfiLoteDev"}, {&QueryNFV, "QueryNFV"}, {&QueryNFIV, "QueryNFIV"},
                           {&QueryNFILoteV, "QueryNFILoteV"}})
        q->Name = QString::fromLatin1(nome);
    // Some of these handlers end in methods that are pure virtual here, so none of them may run
    // until the derived class is under construction.
    QueryDev.AfterScroll = [this](TDataSet&) { QueryDevAfterScroll(); };
    // Cancelling a new document also lets go of its sale, which brings venda() back to 0.
    QueryDev.AfterCancel = [this](TDataSet&) { QueryNFV.Close(); };
    QueryNFIDev.AfterScroll = [this](TDataSet&) { QueryNFIDevAfterScroll(); };
    QueryNFIDev.OnCalcFields = [this](TDataSet& d) { QueryNFIDevCalcFields(d); };
    QueryNfiLoteDev.OnCalcFields = [this](TDataSet& d) { QueryNfiLoteDevCalcFields(d); };
    // Abort stops the insert or delete before it happens. Code that adds or removes item or lot
    // rows must therefore set Preenchendo first and clear it afterwards.
    const auto recusarLinha = [this](TDataSet&) {
        if (!Preenchendo)
            Abort();
    };
    QueryNFIDev.BeforeInsert = recusarLinha;
    QueryNFIDev.BeforeDelete = recusarLinha;
    QueryNfiLoteDev.BeforeInsert = recusarLinha;
    QueryNfiLoteDev.BeforeDelete = recusarLinha;
    QueryNFIDev.BeforePost = [this](TDataSet& d) { QueryNFIDevBeforePost(d); };
    QueryNfiLoteDev.BeforePost = [this](TDataSet& d) { QueryNfiLoteDevBeforePost(d); };
    // The items' total in the status bar follows their rows.
    new TTotalColuna(StatusBar1->Painel(2), QueryNFIDev, QStringLiteral("preco"), QStringLiteral("Total: "));

    // Empty: neither calculates nor scrolls before the screen's components exist.
    QueryDev.Open(0);
    QueryNFIDev.Open(0);
    QueryNfiLoteDev.Open(0);
    QueryNFIDev[u"nfiqtde"].OnValidate = [this](TField& f) { QueryNFIDevnfiqtdeValidate(f); };
}

TFormBaseNotaVenda::~TFormBaseNotaVenda() = default;

// GroupBoxLotes is used without being looked up, so the derived screen must have bound it before
// this call.
void TFormBaseNotaVenda::PrepararGrades(const QStringList& ColunasItem, const QStringList& ColunasLote)
{
    StatusBar1->DefinirLarguraPainel(2, 220);
    bbOpnf = Componentes.Controle<QToolButton>(QStringLiteral("bbOpnf"));
    EditOPNFDes = Componentes.Controle<QLineEdit>(QStringLiteral("EditOPNFDes"));
    DBGridNFIDev = Componentes.Controle<TDBGrid>(QStringLiteral("DBGridNFIDev"));
    DBGridNfiLotes = Componentes.Controle<TDBGrid>(QStringLiteral("DBGridNfiLotes"));
    GroupBoxLotes->setVisible(false);
    // Only the quantities are typed: the rows are the sale's.
    for (TDBGrid* g : {DBGridNFIDev, DBGridNfiLotes}) {
        // This settles which columns can be typed; DsDevStateChange opens or shuts the whole grid.
        // A cell takes typing only when both allow it.
        const QStringList& digitadas = g == DBGridNFIDev ? ColunasItem : ColunasLote;
        for (int i = 0; i < g->ColumnCount(); ++i)
            g->Columns(i)->SetReadOnly(!digitadas.contains(g->Columns(i)->FieldName));
    }
}

void TFormBaseNotaVenda::Concluir()
{
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int i) { PageControl1Change(i); });
    connect(&DsDev, &TDataSource::stateChanged, this, [this] { DsDevStateChange(); });
    // The rights must be read before DsDevStateChange runs below: both flags start false, and Novo
    // and Excluir would stay disabled.
    const TPermissoesTela direitos = ObterPermissoesTela();
    m_inserir = direitos.Inserir;
    m_excluir = direitos.Excluir;
    PageControl1->setCurrentIndex(0);
    DsDevStateChange();
}

int TFormBaseNotaVenda::venda() const
{
    // A sale query that is closed or found no row counts as no sale. The calculated fields then
    // show 0 as remaining without asking the derived screen.
    return QueryNFV.Active() && !QueryNFV.IsEmpty() ? QueryNFV[u"nfcod"].AsInteger() : 0;
}

int TFormBaseNotaVenda::nota() const
{
    // A row being edited does not count as a stored document, and this is what keeps Imprimir and
    // Excluir disabled while a new one is built.
    return QueryDev.Active() && !QueryDev.IsEmpty() && !QueryDev.IsEditing() ? QueryDev[u"nfcod"].AsInteger() : 0;
}

void TFormBaseNotaVenda::FormShow()
{
    TFormBase::FormShow();
    Preenchendo = false;
    PrepararTela(this, &QueryDev);
    // An active query is left as it is; a closed one is reopened on code 0, which selects no
    // document but gives the controls a dataset.
    if (!QueryDev.Active())
        QueryDev.Open(0);
    DsDevStateChange();
}

void TFormBaseNotaVenda::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    // Key is passed by reference, and 0 means the key was used up, so the base class must not act
    // on it again.
    TratarTeclasFormulario(&QueryDev, Key, Shift, this, PageControl1);
    if (Key != 0)
        TFormBase::FormKeyDown(Key, Shift);
}

void TFormBaseNotaVenda::tbNovoClick()
{
    AbrirSelecaoNota(u'N');
}

void TFormBaseNotaVenda::tbBuscarClick()
{
    AbrirSelecaoNota(u'L');
}

void TFormBaseNotaVenda::tbSairClick()
{
    close();
}

void TFormBaseNotaVenda::DsDevStateChange()
{
    // While a document is being inserted, Gravar and the quantities are open and the other
    // document buttons are off. With a stored one shown it is the reverse, Novo and Excluir also
    // needing the user's right. With none shown, only Buscar and perhaps Novo remain. Gravar asks
    // for dsInsert, so merely editing a row does not enable it.
    const bool editando = QueryDev.IsEditing();
    const int n = nota();
    tbNovo->setEnabled(!editando && m_inserir);
    tbBuscar->setEnabled(!editando);
    tbGravar->setEnabled(editando && QueryDev.State() == TDataSetState::dsInsert);
    tbImprimir->setEnabled(!editando && n > 0);
    tbExcluir->setEnabled(!editando && n > 0 && m_excluir);
    bbOpnf->setEnabled(editando);
    DBEditOPNFCod->setReadOnly(!editando);
    DBGridNFIDev->SetReadOnly(!editando);
    DBGridNfiLotes->SetReadOnly(!editando);
}

// The lots of all items are loaded together and narrowed by filter, with no new query: product 15
// in packaging 2 gives "NFILOTEPROCOD =15 AND NFILOTEUVECOD =2". The filter comes before the
// visibility test, which must see only this item's lots. With no item the old filter stays, and
// the group is hidden instead.
void TFormBaseNotaVenda::QueryNFIDevAfterScroll()
{
    const bool item = QueryNFIDev.Active() && !QueryNFIDev.IsEmpty();
    const int produto = item ? QueryNFIDev[u"nfiprocod"].AsInteger() : 0;
    const int embalagem = item ? QueryNFIDev[u"nfiuvecod"].AsInteger() : 0;
    if (QueryNfiLoteDev.Active() && produto > 0 && embalagem > 0) {
        QueryNfiLoteDev.SetFilter(QStringLiteral("NFILOTEPROCOD =") + QString::number(produto)
                                  + QStringLiteral(" AND NFILOTEUVECOD =") + QString::number(embalagem));
        QueryNfiLoteDev.SetFiltered(true);
    }
    GroupBoxLotes->setVisible(item && QueryNfiLoteDev.Active() && !QueryNfiLoteDev.IsEmpty());
}

void TFormBaseNotaVenda::QueryNFIDevCalcFields(TDataSet& d)
{
    const int nv = venda();
    const int produto = d[u"nfiprocod"].AsInteger(), embalagem = d[u"nfiuvecod"].AsInteger();
    // The select starts from the product, so description and reference appear even without a sale
    // row; the sale's quantity and price are then null and read as 0. The values go by marker
    // number: sale, packaging, product. If nothing is found the list is empty, and value() returns
    // an invalid variant rather than failing.
    const QVariantList v =
        AbrirConsultaValorPorNumero(TControleTransacao::ObterDatabase(),
                                    QStringLiteral("select p.prodes, p.proref, v.nfiqtde, v.nfivlunit from pro p left "
                                                   "join nfi v on v.nfinfcod = :0 and v.nfiprocod = p.procod and "
                                                   "v.nfiuvecod = :1 where p.procod = :2 limit 1"),
                                    QVariantList{nv, embalagem, produto})
            .toList();
    d[u"Des"].SetValue(v.value(0));
    d[u"proref"].SetValue(v.value(1));
    d[u"qtde"].SetAsFloat(v.value(2).toDouble());
    d[u"qtde_restante"].SetAsFloat(nv > 0 ? RestanteItem(produto, embalagem) : 0.0);
    // The sale's unit price times the quantity of this document, not the one sold: 12.50 with 3
    // typed gives 37.50. The total in the status bar adds up this field.
    d[u"preco"].SetAsFloat(v.value(3).toDouble() * d[u"nfiqtde"].AsFloat());
}

void TFormBaseNotaVenda::QueryNfiLoteDevCalcFields(TDataSet& d)
{
    const int nv = venda();
    const int produto = d[u"nfiloteprocod"].AsInteger(), embalagem = d[u"nfiloteuvecod"].AsInteger(),
              lote = d[u"nfilotelotecod"].AsInteger();
    // Marker :3 comes first in the text but is the fourth value, so the order of the list follows
    // the numbers, not the places. The lot's quantity is a sum because the same lot may stand on
    // more than one row of the sale.
    const QVariantList v =
        AbrirConsultaValorPorNumero(TControleTransacao::ObterDatabase(),
                                    QStringLiteral("select (select lotedes from lote where lotecod = :3), (select "
                                                   "sum(nfiloteqtde) from nfilote where nfilotenfcod = :0 and "
                                                   "nfiloteprocod = :1 and nfiloteuvecod = :2 and nfilotelotecod = :3)"),
                                    QVariantList{nv, produto, embalagem, lote})
            .toList();
    d[u"lotedes"].SetValue(v.value(0));
    d[u"qtde"].SetAsFloat(v.value(1).toDouble());
    d[u"qtde_restante"].SetAsFloat(nv > 0 ? RestanteLote(produto, embalagem, lote) : 0.0);
}

void TFormBaseNotaVenda::MostrarNota(int Nota, const char* ColunaVenda)
{
    // Cancelling must come before the sale is opened, because AfterCancel closes QueryNFV and
    // would close the new sale too. The column name is put into the text since a marker cannot
    // stand for a column; it must come from code, never from typed input. A null there becomes 0,
    // and the document is shown with no sale.
    if (QueryDev.IsEditing())
        QueryDev.Cancel();
    // The sale fills "NF de Venda", and what remains is counted against it.
    QueryNFV.Open(AbrirConsultaValor(QStringLiteral("select %1 from nf where nfcod = :0").arg(QLatin1String(ColunaVenda)),
                                     Nota)
                      .toInt());
    // Opened after the sale, so that whatever the scroll sets off already finds the right venda().
    QueryDev.Open(Nota);
    DsDevStateChange();
}

// QueryNFV must already stand on the sale. The header is filled first, then all items, then all
// lots, as rows still in memory; nothing is written to the database here.
void TFormBaseNotaVenda::MontarDaVenda(int Escolha, const TCopiaVenda& Copia)
{
    const int nv = venda();
    const QString especie = AbrirConsultaValor(QStringLiteral("select opnfesp from opnf where opnfcod=:0"),
                                               QueryNFV[u"nfopnfcod"].AsInteger())
                                .toString()
                                .trimmed();
    const bool cupom = especie == QLatin1String("CF");
    // Compares the two multiples of a row exactly: 12 and 12 give "P", 12 and 1 give "V". The
    // parameter named venda hides the method of that name inside the lambda.
    const auto uvenf = [](TQuery& q, const char* embalagem, const char* venda) {
        return q[venda].AsFloat() == q[embalagem].AsFloat() ? QStringLiteral("P") : QStringLiteral("V");
    };
    // Lifts the refusal of new rows for the loops below.
    Preenchendo = true;
    try {
        QueryDev.Append();
        QueryDev[u"nfempparcod"].SetValue(QueryNFV[u"nfempparcod"].Value());
        QueryDev[u"nfparcod"].SetValue(cupom ? QueryNFV[u"nfempparcod"].Value() : QueryNFV[u"nfparcod"].Value());
        QueryDev[u"nfsta"].SetValue(QueryNFV[u"nfsta"].Value());
        // The server's clock is read once, so the three dates are identical.
        const QDateTime agora = ObterDataHoraServidor();
        QueryDev[u"nfdtemi"].SetValue(agora);
        QueryDev[u"nfdtsai"].SetValue(agora);
        QueryDev[u"nfcadhorario"].SetValue(agora);
        QueryDev[u"nfcadusuparcod"].SetAsInteger(Sessao().Usuario);
        // These pairs are copied after the fixed columns, so a pair that names one of them wins.
        for (const auto& [de, para] : Copia.Cabecalho)
            QueryDev[para].SetValue(QueryNFV[de].Value());
        const QString data = QueryNFV[u"nfdtemi"].AsDateTime().toString(QStringLiteral("dd/MM/yyyy"));
        const QString referencia = u' ' + QString::fromUtf8(Copia.Referencia);
        // Appended below what the box already holds. For a coupon, three characters of the series
        // are shown from the second on: "X012" gives "012".
        Mobs->appendPlainText(
            cupom ? referencia + QStringLiteral(" referente ao Cupom Fiscal: ") + QueryNFV[u"nfnum"].AsString()
                        + QStringLiteral(" PDV:") + QueryNFV[u"nfserie"].AsString().mid(1, 3) + QStringLiteral(" De:") + data
                  : referencia + QStringLiteral(" referente à nota: ") + QueryNFV[u"nfnum"].AsString()
                        + QStringLiteral(" Serie:") + QueryNFV[u"nfserie"].AsString() + QStringLiteral(" De:") + data);

        // Reopening on code 0 clears the rows of the former document. The filter left by the item
        // last highlighted is dropped as well, since it would hide lots of other items.
        QueryNFIDev.Open(0);
        QueryNfiLoteDev.SetFiltered(false);
        QueryNfiLoteDev.Open(0);
        QueryNFIV.Open(nv);
        for (QueryNFIV.First(); !QueryNFIV.Eof(); QueryNFIV.Next()) {
            QueryNFIDev.Append();
            for (const char* c : Copia.ColunasItem)
                QueryNFIDev[c].SetValue(QueryNFIV[c].Value());
            // Number and series come from the new document, not from the sale's item.
            QueryNFIDev[u"nfinfnum"].SetValue(QueryDev[u"nfnum"].Value());
            QueryNFIDev[u"nfinfserie"].SetValue(QueryDev[u"nfserie"].Value());
            QueryNFIDev[u"nfiuvenf"].SetAsString(uvenf(QueryNFIV, "nfiuvemult", "nfipuvemult"));
            const QString cst = QueryNFIV[u"nficstcod"].AsString().trimmed();
            QueryNFIDev[u"nficstcod"].SetAsString(cst.isEmpty() ? QStringLiteral("102") : cst);
            QueryNFIDev[u"temlote"].SetAsString(QueryNFIV[u"qtdelotes"].AsInteger() > 0 ? QStringLiteral("S")
                                                                                         : QStringLiteral("N"));
            // Set after the copied columns, so these start at zero whatever the sale's item holds.
            QueryNFIDev[u"nfiqtdedevolpend"].SetAsFloat(0);
            QueryNFIDev[u"nfiqtdedevolreprocesso"].SetAsFloat(0);
            // "Total" takes what the derived screen says is left: if 10 were sold and RestanteItem
            // gives 4, the quantity is 4. The product and packaging are already in the row by
            // then. With any other choice no quantity is assigned here.
            if (Escolha == 0)
                QueryNFIDev[u"nfiqtde"].SetAsFloat(
                    RestanteItem(QueryNFIV[u"nfiprocod"].AsInteger(), QueryNFIV[u"nfiuvecod"].AsInteger()));
            QueryNFIDev.Post();
        }
        // An abort in the item loop jumps past this part, so a document stopped there has no lots.
        QueryNFILoteV.Open(nv);
        for (QueryNFILoteV.First(); !QueryNFILoteV.Eof(); QueryNFILoteV.Next()) {
            QueryNfiLoteDev.Append();
            for (const char* c : {"nfiloteprocod", "nfiloteuvecod", "nfiloteuvedes", "nfiloteuveun", "nfiloteuvemult",
                                  "nfilotepuvecod", "nfilotepuvedes", "nfilotepuveun", "nfilotepuvemult",
                                  "nfilotelotecod"})
                QueryNfiLoteDev[c].SetValue(QueryNFILoteV[c].Value());
            QueryNfiLoteDev[u"nfiloteuvenf"].SetAsString(uvenf(QueryNFILoteV, "nfiloteuvemult", "nfilotepuvemult"));
            // The document has no code of its own yet; 0 is the code the lots query was opened
            // with.
            QueryNfiLoteDev[u"nfilotenfcod"].SetAsInteger(0);
            if (Escolha == 0)
                QueryNfiLoteDev[u"nfiloteqtde"].SetAsFloat(RestanteLote(QueryNFILoteV[u"nfiloteprocod"].AsInteger(),
                                                                        QueryNFILoteV[u"nfiloteuvecod"].AsInteger(),
                                                                        QueryNFILoteV[u"nfilotelotecod"].AsInteger()));
            QueryNfiLoteDev.Post();
        }
    } catch (const EAbort&) {
        // A missing return CFOP stops the building at that item; the rows so far stay.
        if (QueryNFIDev.IsEditing())
            QueryNFIDev.Cancel();
    }
    // Reached after a full build and after an abort alike, so the user's inserts and deletes are
    // refused again in both cases.
    Preenchendo = false;
    QueryNFIDev.First();
    // Called directly because the lots were loaded after the items, and First() need not move the
    // cursor. Without it the filter and the lots group could still reflect the state before the
    // lots came in.
    QueryNFIDevAfterScroll();
    DsDevStateChange();
}

QString TFormBaseNotaVenda::MensagemCFOP()
{
    // Lists every setup that can lead to the refusal, so the caller need not work out which one
    // applies.
    return QStringLiteral(
        "CFOP de devolução não configurado. Verificar:\r\n\r\n1- Se usa CFOP da Operação, Cliente é Contribuinte e "
        "Devolução Estadual, então verificar se CFOP Estadual foi informado.\r\n\r\n2- Se usa CFOP da Operação, Cliente "
        "é Contribuinte e Devolução Interestadual, então verificar se CFOP Interestadual foi informado.\r\n\r\n3- Se usa "
        "CFOP da Operação, Cliente Não Contribuinte então verificar se CFOP Não Contribuinte foi informado.\r\n\r\n4- Se "
        "Não usa CFOP da Operação então verificar se CFOP de Devolução foi informado no cadastro de CFOP.");
}

void TFormBaseNotaVenda::RecusarQuantidade(TDBGrid* Grade, const char* Campo, const QString& Mensagem)
{
    // The column is selected before the message so that the user comes back to the cell at fault;
    // Campo must name a column of this grid. Abort throws, so the post does not complete and
    // nothing after the call runs. Raised during MontarDaVenda, it ends the building there.
    Grade->SetSelectedIndex(Grade->ColumnByFieldName(QLatin1String(Campo))->Index());
    MostrarMensagem(Mensagem, tmAdvertencia);
    Abort();
}

} // namespace tavoren
