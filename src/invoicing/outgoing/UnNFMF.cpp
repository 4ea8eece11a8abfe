/*
 * Takes a manifest invoice from an empty insert to a saved record, and also finds and deletes
 * saved ones. The header and its lines are typed into two cached queries; saving copies them into
 * one TNotaManifesto, hands it to GravarNotaManifesto and re-opens the header by its key. Nearly
 * every handler first asks whether the header is in insert, because that state alone permits
 * typing. A product must be resolved to a sub-segment and unit before its line is launched, and
 * the members holding that unit, the multiplier and the last code typed are shared by the item
 * methods until limparItem resets them.
 */
#include "UnNFMF.h"

#include "UnGravacaoNFMF.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosFormulario.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTeclado.h"
#include "framework/widgets/EventosTela.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLineEdit>
#include <QToolButton>

namespace tavoren {

namespace {

// Keeps the digits and drops the rest, so "12.345" gives "12345"; text with no digit gives an
// empty string, which the callers take as no product chosen.
QString Digitos(const QString& t)
{
    QString r;
    for (QChar c : t)
        if (c.isDigit())
            r += c;
    return r;
}

} // namespace

// Field definitions and data set events are set before the components are built, and the
// components before the first Open, since opening can fire AfterScroll, which writes to
// EditCliDes.
TFormNFMF::TFormNFMF(QWidget* parent)
    : TFormBase(parent),
      QueryNFMF("select * from nf where nfnum = :0 and nfserie = :1 and nfempparcod = :2 and nfparcod = :3"),
      QueryNFIMF("select * from nfi where (nfinfnum=:0) and (nfinfserie=:1) and (nfinfempparcod=:2) and "
                 "(nfinfparcod=:3) order by nfiseq"),
      DSNFMF(&QueryNFMF, false), DSNFIMF(&QueryNFIMF, false)
{
    DefinirAjudaBotao(this, 53);
    QueryNFMF.Name = QStringLiteral("QueryNFMF");
    QueryNFIMF.Name = QStringLiteral("QueryNFIMF");
    // Typed here and written by the save (UnGravacaoNFMF.h): the caches are never applied.
    QueryNFMF.SetCachedUpdates(true);
    QueryNFIMF.SetCachedUpdates(true);
    // The header's definitions come from the same declaration that builds the screen, while the
    // item query only adds the two calculated columns that OnCalcFields fills.
    QueryNFMF.SetFieldDefs(DeclaracaoFormNFMF().Campos(QStringLiteral("nf")));
    QueryNFIMF.SetFieldDefs({TFieldDef("ProDes").Calculated(TFieldType::ftString, 40),
                             TFieldDef("ProUn").Calculated(TFieldType::ftString, 40)});
    QueryNFIMF.DeclararDinheiro({"nfivt"});
    // Runs on the Insert in tbNovoClick, which then adds the operation and the buyer. The server
    // clock is read once so that date and hour belong to the same instant, and nfdlan later serves
    // as the upper limit for the issue and departure dates.
    QueryNFMF.OnNewRecord = [](TDataSet& d) {
        const QDateTime agora = ObterDataHoraServidor();
        d[u"nfdlan"].SetAsDateTime(agora);
        d[u"nfhlan"].SetValue(agora.time());
        d[u"nfserie"].SetAsString(QStringLiteral("3"));
        d[u"nfempparcod"].SetAsInteger(Sessao().Empresa);
        d[u"nffunparcod"].SetAsInteger(Sessao().Usuario);
        d[u"nfsta"].SetAsString(QStringLiteral("IM"));
        d[u"nftf"].SetAsString(QStringLiteral("C"));
        for (const char16_t* c : {u"nfvc", u"nfbcicms", u"nfvicms", u"nfbcicmssub", u"nfvicmssub", u"nfvp", u"nfvf",
                                  u"nfvs", u"nfvodesp", u"nfvipi", u"nfvodesc"})
            d[c].SetAsFloat(0);
    };
    // A line copies company and buyer from the header at the moment it is appended. Number and
    // series are not copied, as the save reads them from the header.
    QueryNFIMF.OnNewRecord = [this](TDataSet& d) {
        d[u"nfinfempparcod"].SetValue(QueryNFMF[u"nfempparcod"].Value());
        d[u"nfinfparcod"].SetValue(QueryNFMF[u"nfparcod"].Value());
    };
    // Runs a query for each row calculated, using the line's own company, so OnNewRecord must have
    // set it first. A product that is not found gives an empty list, and value() then yields blank
    // text for both columns.
    QueryNFIMF.OnCalcFields = [](TDataSet& d) {
        const QVariantList p =
            AbrirConsultaValor(QStringLiteral("select cast(segdes||' '||marcasdes||' '||ssegdes as varchar(254)) as "
                                              "prodes,uveun from pro join uve on procod=:0 and uveestprocod=procod and "
                                              "uvessegcod=:1 and uveestempparcod=:2 join seg on segcod=prosegcod join "
                                              "marcas on marcascod=promarcascod join sseg on ssegcod=uvessegcod"),
                               QVariantList{d[u"nfipprocod"].Value(), d[u"nfipuvessegcod"].Value(),
                                            d[u"nfinfempparcod"].Value()})
                .toList();
        d[u"ProDes"].SetAsString(p.value(0).toString());
        d[u"ProUn"].SetAsString(p.value(1).toString());
    };
    QueryNFMF.AfterScroll = [this](TDataSet&) { QueryNFMFAfterScroll(); };
    // This call fills the pointers named with Em in the declaration; until it returns, EditCFOP,
    // RadioGroup1 and the others are still null.
    Componentes.Construir(AreaCliente(), DeclaracaoFormNFMF(), {{"nf", &DSNFMF}, {"nfi", &DSNFIMF}});
    connect(&DSNFMF, &TDataSource::stateChanged, this, [this] { DSNFMFStateChange(); });
    setWindowTitle(QStringLiteral("Manutenção de Notas Fiscais Manifesto"));
    EditCFOP->setText(QStringLiteral("5104"));
    escolherTipo(0);
    TEventosControle::De(Edit2)->OnKeyPress = [](QWidget*, QChar& Key) { FiltrarTeclaNumerica(Key); };
    // Enter is swallowed by blanking Key before the line is launched, so the edit does not handle
    // it too. Other keys pass through the decimal filter, which needs the current text to judge
    // them.
    TEventosControle::De(Edit3)->OnKeyPress = [this](QWidget*, QChar& Key) {
        if (Key == QChar(u'\r')) {
            Key = QChar();
            LancarItemManifesto();
            return;
        }
        FiltrarTeclaDecimal(Key, Edit3->text(), false, false);
    };
    Componentes.Controle<TDBGrid>(QStringLiteral("DBGrid2"))->OnDblClick = [this](TDBGrid&) { DBGrid2DblClick(); };
    // Opening on a zero key makes the query active before the first Novo or Buscar; the button
    // states are then set explicitly rather than left to the state signal.
    QueryNFMF.Open(QVariantList{0, QString(), 0, 0});
    DSNFMFStateChange();
}

TFormNFMF::~TFormNFMF() = default;

// Turns a failed read of the settings into a warning and false. Callers return at once on false,
// before they change the invoice, and c keeps its earlier contents.
bool TFormNFMF::configuracao(TConfiguracaoManifesto& c) const
{
    try {
        c = LerConfiguracaoManifesto(dbkuo(), Sessao().Empresa);
        return true;
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return false;
    }
}

bool TFormNFMF::inserindo() const
{
    return QueryNFMF.State() == TDataSetState::dsInsert;
}

// An ItemIndex of -1, or one not yet set, counts as 0, so there is always a kind of sale.
int TFormNFMF::TipoVenda() const
{
    return qMax(0, RadioGroup1->property("ItemIndex").toInt());
}

// Selects the kind of sale from code. m_aplicando stays true meanwhile so that RadioGroup1Click
// ignores the change; without it, putting back a refused choice would call the handler again.
// ItemIndex is written as well because TipoVenda reads the property and not the buttons.
void TFormNFMF::escolherTipo(int Indice)
{
    m_aplicando = true;
    if (auto* b = RadioGroup1->findChild<QAbstractButton*>(QStringLiteral("RadioGroup1_%1").arg(Indice)))
        b->setChecked(true);
    RadioGroup1->setProperty("ItemIndex", Indice);
    m_aplicando = false;
}

void TFormNFMF::FormShow()
{
    TFormBase::FormShow();
    m_tipoAnterior = TipoVenda();
}

void TFormNFMF::FormKeyPress(QChar& Key)
{
    // Enter in the unit value launches the line (its own handler); elsewhere it moves on.
    if (focusWidget() == Edit3 && Key == QChar(u'\r'))
        return;
    TFormBase::FormKeyPress(Key);
}

// Derives the buttons from the header's state. In insert, the item edits and Gravar are on while
// Novo, Excluir and Buscar are off; on a stored invoice, Novo, Buscar and Excluir are on; with no
// record, just Novo and Buscar. Alterar stays off in each case.
void TFormNFMF::DSNFMFStateChange()
{
    const bool ins = inserindo();
    for (QWidget* w : {static_cast<QWidget*>(Edit1), static_cast<QWidget*>(Edit2), static_cast<QWidget*>(Edit3),
                       static_cast<QWidget*>(bbPro)})
        w->setEnabled(ins);
    EditProDes->setEnabled(ins);
    const bool registro = QueryNFMF.Active() && !QueryNFMF.IsEmpty() && !ins;
    tbNovo->setEnabled(!ins);
    tbGravar->setEnabled(ins);
    tbExcluir->setEnabled(registro);
    tbBuscar->setEnabled(!ins);
    tbAlterar->setEnabled(false);
}

// Keeps the lines in step with the header by re-opening the item query with the header's number,
// series, company and buyer, in the order of its markers. Without a record it opens on zeros, so
// the grid empties instead of keeping the previous invoice's lines. It is also called directly
// after the header is re-opened.
void TFormNFMF::QueryNFMFAfterScroll()
{
    QueryNFIMF.Close();
    const bool registro = QueryNFMF.Active() && !QueryNFMF.IsEmpty();
    QueryNFIMF.Open(QVariantList{registro ? QueryNFMF[u"nfnum"].AsInteger() : 0,
                                 registro ? QueryNFMF[u"nfserie"].AsString() : QString(),
                                 registro ? QueryNFMF[u"nfempparcod"].AsInteger() : 0,
                                 registro ? QueryNFMF[u"nfparcod"].AsInteger() : 0});
    EditCliDes->setText(registro ? NomeParceiro(QueryNFMF[u"nfparcod"].AsInteger()) : QString());
    DSNFMFStateChange();
}

// The settings are read first, so a failure leaves the invoice on screen untouched. The old lines
// are cleared before Insert, and Insert must precede AplicarTipoVenda, which writes the buyer only
// while the header is being edited.
void TFormNFMF::tbNovoClick()
{
    TConfiguracaoManifesto c;
    if (!configuracao(c))
        return;
    QueryNFIMF.Close();
    QueryNFIMF.Open(QVariantList{0, QString(), 0, 0});
    QueryNFMF.Insert();
    QueryNFMF[u"nfopnfcod"].SetAsInteger(c.Operacao);
    m_tipoAnterior = TipoVenda();
    AplicarTipoVenda();
    limparItem();
    DSNFMFStateChange();
    if (auto* numero = Componentes.Controle<QWidget>(QStringLiteral("DBEdit3")))
        numero->setFocus();
}

// Kind 1 shows CFOP 6104 and takes the interstate buyer from the settings; kind 0 shows 5104 and
// takes the in-state one. The text in EditCFOP matters beyond display, because GravarItemManifesto
// copies it into each line.
void TFormNFMF::AplicarTipoVenda()
{
    TConfiguracaoManifesto c;
    if (!configuracao(c))
        return;
    const bool inter = TipoVenda() == 1;
    EditCFOP->setText(inter ? QStringLiteral("6104") : QStringLiteral("5104"));
    if (QueryNFMF.IsEditing())
        QueryNFMF[u"nfparcod"].SetAsInteger(inter ? c.Interestadual : c.Estadual);
    EditCliDes->setText(NomeParceiro(QueryNFMF[u"nfparcod"].AsInteger()));
}

// The kind may change only in insert and before the first line, since lines already launched carry
// the buyer and CFOP of the earlier kind. Otherwise the button goes back to m_tipoAnterior, the
// last kind accepted.
void TFormNFMF::RadioGroup1Click()
{
    if (m_aplicando)
        return;
    if (inserindo() && QueryNFIMF.IsEmpty()) {
        m_tipoAnterior = TipoVenda();
        AplicarTipoVenda();
    } else {
        escolherTipo(m_tipoAnterior);
    }
}

// An issue date equal to the launch date passes. A blank or invalid one also passes, so the user
// can leave the field; tbGravarClick refuses it later.
void TFormNFMF::DBEdit6Exit()
{
    if (!inserindo())
        return;
    const QDate emissao = QueryNFMF[u"nfdemi"].AsDate();
    if (emissao.isValid() && emissao > QueryNFMF[u"nfdlan"].AsDate()) {
        MostrarMensagem(QStringLiteral("A data de emissão não pode ser posterior à data atual."), tmAdvertencia);
        DBEdit6->setFocus();
    }
}

// Accepts a departure from the issue date up to the launch date, both included. With issue on the
// 10th and launch on the 12th, the 9th and the 13th are refused and the 10th to the 12th pass.
// Nothing is compared until both dates are valid.
void TFormNFMF::DBEdit7Exit()
{
    if (!inserindo())
        return;
    const QDate emissao = QueryNFMF[u"nfdemi"].AsDate(), saida = QueryNFMF[u"nfdsai"].AsDate();
    if (!emissao.isValid() || !saida.isValid())
        return;
    if (saida < emissao) {
        MostrarMensagem(QStringLiteral("A data de saída não pode ser anterior à data de emissão."), tmAdvertencia);
        DBEdit7->setFocus();
    } else if (saida > QueryNFMF[u"nfdlan"].AsDate()) {
        MostrarMensagem(QStringLiteral("A data de saída não pode ser posterior à data atual."), tmAdvertencia);
        DBEdit7->setFocus();
    }
}

// Type 1 looks up one exact code and returns description and sub-segment, in the order of the
// edits Edit1Exit fills. The other type lists products for the search, with the code ahead of
// those two. The company number is joined into the text, which leaves :0 as the sole marker for
// the caller. A product sold in two sub-segments gives two rows.
QString TFormNFMF::ObterSQLProduto(int Tipo) const
{
    const QString empresa = QString::number(Sessao().Empresa);
    if (Tipo == 1)
        return QStringLiteral("Select (segdes||' '||marcasdes||' '||ssegdes) as Descrição, ssegcod from pro join uve on "
                              "procod = :0 and procod = uveestprocod and uveestempparcod = ")
               + empresa
               + QStringLiteral(" join seg on segcod=prosegcod join sseg on ssegcod=uvessegcod join marcas on "
                                "marcascod=promarcascod Group By segdes,marcasdes,ssegdes,ssegcod");
    return QStringLiteral("Select procod,cast(segdes||' '||marcasdes||' '||ssegdes as varchar(254)) as Descrição,ssegcod "
                          "as Cod_Subseg,proref from pro join uve on procod=uveestprocod and uveestempparcod = ")
           + empresa
           + QStringLiteral(" join seg on segcod=prosegcod join sseg on ssegcod=uvessegcod join marcas on "
                            "marcascod=promarcascod where cast(procod as varchar(254)) like :0 Group By "
                            "procod,segdes,marcasdes,ssegdes,ssegcod,proref order by procod");
}

// Leaving the edit with the same code does nothing, which keeps a sub-segment picked in the search
// from being resolved again. For a new code, description and sub-segment are cleared before the
// lookup so that a failed one cannot leave the previous product's values behind.
void TFormNFMF::Edit1Exit()
{
    if (!inserindo())
        return;
    const QString codigo = Edit1->text().trimmed();
    if (codigo == m_produtoDigitado)
        return;
    m_produtoDigitado = codigo;
    EditProDes->clear();
    EditSubSeg->clear();
    if (codigo.isEmpty())
        return;
    ConverterReferenciaProduto(Edit1, 0, Sessao().Empresa);
    // Read again because the conversion receives the edit itself and may have replaced a reference
    // with a code; keeping the old text would make the next exit look like a change.
    m_produtoDigitado = Edit1->text().trimmed();
    if (ValidarCodigoCampo(nullptr, Edit1, {EditProDes, EditSubSeg}, ObterSQLProduto(1),
                           TConsultaBusca(ObterSQLProduto(2)), bbPro, true, false))
        TratarProdutoEscolhido();
}

// The chosen code is remembered before anything else, so the next exit from Edit1 finds it
// unchanged and keeps the chosen sub-segment.
void TFormNFMF::bbProClick()
{
    if (MostrarPesquisaControles({Edit1}, {EditProDes, EditSubSeg}, TConsultaBusca(ObterSQLProduto(2)), false, true,
                                 false)) {
        m_produtoDigitado = Edit1->text().trimmed();
        TratarProdutoEscolhido();
    }
}

// A line is identified by product and sub-segment together: with product 120 in sub-segment 2
// already launched, 120 in sub-segment 3 is still new. Locate leaves the cursor on the match, and
// both loading and deleting act on that row. Any answer other than alter or delete clears the
// edits.
void TFormNFMF::TratarProdutoEscolhido()
{
    const QString produto = Digitos(Edit1->text());
    if (produto.isEmpty())
        return;
    const int subseg = EditSubSeg->text().trimmed().toInt();
    if (QueryNFIMF.Locate(QStringLiteral("nfipprocod;nfipuvessegcod"), QVariantList{produto.toInt(), subseg})) {
        const QString r = PerguntarRegistroExistente();
        if (r == QLatin1String("mrAlterar")) {
            CarregarItemManifesto();
        } else if (r == QLatin1String("mrExcluir")) {
            QueryNFIMF.Delete();
            limparItem();
        } else {
            limparItem();
        }
        return;
    }
    const QVariantList u =
        AbrirConsultaValor(QStringLiteral("Select uveun,uvemult from uve where uveestprocod=:0 and uvessegcod=:1 and "
                                          "uveestempparcod=:2"),
                           QVariantList{produto.toInt(), subseg, QueryNFMF[u"nfempparcod"].AsInteger()})
            .toList();
    m_unidade = u.value(0).toString().trimmed();
    // A missing, zero or negative multiplier becomes 1.
    m_multiplicador = u.value(1).toDouble() > 0 ? u.value(1).toDouble() : 1;
}

// Puts the current line back in the edits. The line stores just its total, so the unit value is
// worked out again: 37.50 for a quantity of 3 shows 12.50, and a quantity of zero shows 0 instead
// of dividing. Unit and multiplier are restored too, because the next launch writes them from the
// members.
void TFormNFMF::CarregarItemManifesto()
{
    Edit1->setText(QueryNFIMF[u"nfipprocod"].AsString());
    m_produtoDigitado = Edit1->text();
    const double qtde = QueryNFIMF[u"nfiqtde"].AsFloat();
    Edit2->setText(QString::number(qtde, 'f', 0));
    Edit3->setText(FormatFloat(QStringLiteral("#0.00"), qtde > 0 ? QueryNFIMF[u"nfivt"].AsFloat() / qtde : 0));
    EditSubSeg->setText(QueryNFIMF[u"nfipuvessegcod"].AsString());
    EditProDes->setText(QueryNFIMF[u"ProDes"].AsString());
    m_unidade = QueryNFIMF[u"nfipuveun"].AsString();
    m_multiplicador = QueryNFIMF[u"nfipuvemult"].AsFloat();
}

// Stops at the first problem and puts the focus there. An empty sub-segment means the code was
// never resolved to a product. A quantity such as "2,5" is not a whole number and is refused, and
// a value that cannot be read counts as 0, so it is refused too.
bool TFormNFMF::ValidarItemManifesto()
{
    if (Digitos(Edit1->text()).isEmpty() || EditSubSeg->text().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe o Produto!"), tmAdvertencia);
        Edit1->setFocus();
        return false;
    }
    bool inteiro = false;
    const int qtde = Edit2->text().trimmed().toInt(&inteiro);
    if (!inteiro || qtde <= 0) {
        MostrarMensagem(QStringLiteral("Informe a Quantidade!"), tmAdvertencia);
        Edit2->setFocus();
        return false;
    }
    if (StrToFloatDef(Edit3->text().trimmed(), 0) <= 0) {
        MostrarMensagem(QStringLiteral("Informe o valor!"), tmAdvertencia);
        Edit3->setFocus();
        return false;
    }
    return true;
}

// Searches again instead of relying on the cursor, which the user may have moved in the grid. A
// match is overwritten, not added to: launching 3 and then 5 of the same product leaves 5.
void TFormNFMF::LancarItemManifesto()
{
    if (!inserindo() || !ValidarItemManifesto())
        return;
    if (QueryNFIMF.Locate(QStringLiteral("nfipprocod;nfipuvessegcod"),
                          QVariantList{Digitos(Edit1->text()).toInt(), EditSubSeg->text().trimmed().toInt()}))
        QueryNFIMF.Edit();
    else
        QueryNFIMF.Append();
    GravarItemManifesto();
    limparItem();
    Edit1->setFocus();
}

// Needs the item query already in edit or append, and must run before limparItem, which wipes the
// unit and multiplier it writes. The total is quantity times unit value, so 3 at 12.50 stores
// 37.50.
void TFormNFMF::GravarItemManifesto()
{
    const double qtde = Edit2->text().trimmed().toInt();
    QueryNFIMF[u"nfipprocod"].SetAsInteger(Digitos(Edit1->text()).toInt());
    QueryNFIMF[u"nfippcod"].SetAsInteger(0);
    QueryNFIMF[u"nfiqtde"].SetAsFloat(qtde);
    QueryNFIMF[u"nfipuvessegcod"].SetAsInteger(EditSubSeg->text().trimmed().toInt());
    QueryNFIMF[u"nfipuveun"].SetAsString(m_unidade);
    QueryNFIMF[u"nfipuvemult"].SetAsFloat(m_multiplicador);
    QueryNFIMF[u"nfigtcfopcod"].SetAsInteger(EditCFOP->text().toInt());
    QueryNFIMF[u"nfivt"].SetAsFloat(qtde * StrToFloatDef(Edit3->text().trimmed(), 0));
    QueryNFIMF.Post();
}

// The remembered code is cleared along with the edits; otherwise typing the same product again
// would look unchanged to Edit1Exit and would not be looked up.
void TFormNFMF::limparItem()
{
    for (QLineEdit* e : {Edit1, EditProDes, EditSubSeg, Edit2, Edit3})
        e->clear();
    m_produtoDigitado.clear();
    m_unidade.clear();
    m_multiplicador = 1;
}

// Copies the row's key into the edits and lets TratarProdutoEscolhido find that same line, so the
// double click leads to the alter or delete question.
void TFormNFMF::DBGrid2DblClick()
{
    if (!inserindo() || QueryNFIMF.IsEmpty())
        return;
    Edit1->setText(QueryNFIMF[u"nfipprocod"].AsString());
    EditSubSeg->setText(QueryNFIMF[u"nfipuvessegcod"].AsString());
    EditProDes->setText(QueryNFIMF[u"ProDes"].AsString());
    m_produtoDigitado = Edit1->text();
    TratarProdutoEscolhido();
}

// Gathers everything into n before checking it, and the header stays in insert on each early
// return, so the user can correct the data and try again.
void TFormNFMF::tbGravarClick()
{
    if (!inserindo())
        return;
    // A line still being edited is posted first so that the loop below reads its final values.
    if (QueryNFIMF.IsEditing())
        QueryNFIMF.Post();
    TNotaManifesto n;
    n.Empresa = QueryNFMF[u"nfempparcod"].AsInteger();
    n.Parceiro = QueryNFMF[u"nfparcod"].AsInteger();
    n.Numero = QueryNFMF[u"nfnum"].AsInteger();
    n.Serie = QueryNFMF[u"nfserie"].AsString().trimmed();
    n.Emissao = QueryNFMF[u"nfdemi"].AsDate();
    n.Saida = QueryNFMF[u"nfdsai"].AsDate();
    n.Lancamento = QDateTime(QueryNFMF[u"nfdlan"].AsDate(), QueryNFMF[u"nfhlan"].Value().toTime());
    n.Operacao = QueryNFMF[u"nfopnfcod"].AsInteger();
    n.Usuario = QueryNFMF[u"nffunparcod"].AsInteger();
    n.Interestadual = TipoVenda() == 1;
    n.Desconto = QueryNFMF[u"nfvodesc"].AsFloat();
    for (QueryNFIMF.First(); !QueryNFIMF.Eof(); QueryNFIMF.Next())
        n.Itens.append({QueryNFIMF[u"nfipprocod"].AsInteger(), QueryNFIMF[u"nfipuvessegcod"].AsInteger(),
                        QueryNFIMF[u"nfipuveun"].AsString(), QueryNFIMF[u"nfipuvemult"].AsFloat(),
                        QueryNFIMF[u"nfiqtde"].AsFloat(), QueryNFIMF[u"nfivt"].AsFloat()});
    if (n.Numero <= 0 || n.Serie.isEmpty() || !n.Emissao.isValid() || !n.Saida.isValid()) {
        MostrarMensagem(QStringLiteral("Informe o número, a série e as datas de emissão e de saída da nota."),
                        tmAdvertencia);
        return;
    }
    if (n.Itens.isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe o Produto!"), tmAdvertencia);
        return;
    }
    // The specific exception is caught ahead of the general one so that its own text is shown
    // without the failure prefix.
    try {
        GravarNotaManifesto(dbkuo(), n);
    } catch (const ENotaManifestoCadastrada& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    } catch (const std::exception& e) {
        // Rolled back: the invoice stays as typed, in insert, to be saved again.
        MostrarMensagem(QStringLiteral("Não foi possível gravar a nota fiscal manifesto.\r\n") + QString::fromUtf8(e.what()),
                        tmAdvertencia);
        return;
    }
    // Only reached after a successful save. The typed record is dropped along with its cached
    // changes, and the stored invoice is read back by its key, which brings in the values the save
    // wrote. It also ends the insert state, which FormClose uses to tell that the save worked.
    QueryNFMF.Cancel();
    QueryNFMF.CancelUpdates();
    QueryNFMF.Close();
    QueryNFMF.Open(QVariantList{n.Numero, n.Serie, n.Empresa, n.Parceiro});
    QueryNFMFAfterScroll();
}

void TFormNFMF::tbExcluirClick()
{
    if (!QueryNFMF.Active() || QueryNFMF.IsEmpty() || inserindo())
        return;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja excluir esta nota fiscal?"), tmConfirmacao) != mrYes)
        return;
    ExcluirNotaManifesto();
}

// The tavoren:: prefix is required: without it the name would resolve to this member, which takes
// no arguments. Here the buyer comes before the company, the reverse of the order in QueryNFMF's
// markers. After a failure the invoice stays on screen; after success the screen is emptied.
void TFormNFMF::ExcluirNotaManifesto()
{
    try {
        tavoren::ExcluirNotaManifesto(dbkuo(), QueryNFMF[u"nfnum"].AsInteger(), QueryNFMF[u"nfserie"].AsString(),
                                      QueryNFMF[u"nfparcod"].AsInteger(), QueryNFMF[u"nfempparcod"].AsInteger());
    } catch (const std::exception&) {
        MostrarMensagem(QStringLiteral("Ocorreu erro ao tentar excluir nota."), tmAdvertencia);
        return;
    }
    QueryNFMF.Close();
    QueryNFMF.Open(QVariantList{0, QString(), 0, 0});
    QueryNFMFAfterScroll();
}

void TFormNFMF::tbBuscarClick()
{
    if (inserindo())
        return;
    TConfiguracaoManifesto c;
    if (!configuracao(c))
        return;
    // Lists only invoices made out to one of the two configured buyers for the current company,
    // with an operation of nature 'S'. The placeholders %1 to %3 are filled here, while :0 remains
    // for the search text.
    const QString sql =
        QStringLiteral("select nfnum,nfserie,nfempparcod,nfparcod,pardes as cliente from nf join par on cast(nfnum as "
                       "varchar(254)) like :0 and nfparcod in (%1,%2) and nfempparcod=%3 and parcod=nfparcod join opnf "
                       "on opnfcod=nfopnfcod and opnfnat='S' order by nfnum")
            .arg(c.Estadual)
            .arg(c.Interestadual)
            .arg(Sessao().Empresa);
    // The chosen row's number, series, company and buyer re-open the invoice query, in its markers' order.
    if (!MostrarPesquisaDataSource(TConsultaBusca(sql), &DSNFMF, nullptr, true) || QueryNFMF.IsEmpty())
        return;
    QueryNFMFAfterScroll();
    // The kind of sale is recovered from the buyer. escolherTipo silences the click handler, so
    // AplicarTipoVenda does not run and the CFOP has to be set separately below.
    escolherTipo(QueryNFMF[u"nfparcod"].AsInteger() == c.Interestadual ? 1 : 0);
    m_tipoAnterior = TipoVenda();
    EditCFOP->setText(TipoVenda() == 1 ? QStringLiteral("6104") : QStringLiteral("5104"));
}

void TFormNFMF::tbSairClick()
{
    close();
}

// Cancel keeps the form open and No closes it without saving. On Yes, tbGravarClick returns no
// result, so a header still in insert is the sign that the save was refused or failed, and the
// form stays open with the typed data.
void TFormNFMF::FormClose(TCloseAction& Action)
{
    if (inserindo()) {
        switch (MostrarMensagem(QStringLiteral("Deseja salvar alterações antes de sair?"), tmConfirmaGravacao)) {
        case mrCancel:
            Action = TCloseAction::caNone;
            return;
        case mrYes:
            tbGravarClick();
            if (inserindo()) {
                Action = TCloseAction::caNone;
                return;
            }
            break;
        default:
            break;
        }
    }
    QueryNFIMF.Close();
    TFormBase::FormClose(Action);
}

} // namespace tavoren
