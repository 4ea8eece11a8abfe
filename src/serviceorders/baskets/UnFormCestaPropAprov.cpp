/*
 * Lists the pending basket proposals of the logged-in user, takes a mark and a production quantity
 * for each, and hands the marked ones to the bulk approval. A plain query is copied row by row
 * into the field-defined dataset QueryCBProp, whose extra fields check and qtproduz hold what the
 * user enters. Scrolling that dataset reloads the items of the current proposal. Each selection
 * rebuilds it from the database, and an approval run ends with such a rebuild, so the grid then
 * shows what is still pending.
 */
#include "UnFormCestaPropAprov.h"

#include "UnAprovacaoPropostasCesta.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/FormAguarde.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>

namespace tavoren {

TFormCestaPropAprov::TFormCestaPropAprov(QWidget* parent)
    : TFormBase(parent),
      QueryCBProp({TFieldDef("check").DataType(TFieldType::ftString).Size(1).DisplayLabel(QStringLiteral(" ")),
                   TFieldDef("cbpropcod").DataType(TFieldType::ftInteger),
                   TFieldDef("dtlan").DataType(TFieldType::ftString),
                   TFieldDef("cbpropdes").DataType(TFieldType::ftString),
                   TFieldDef("qtproduz").DataType(TFieldType::ftInteger),
                   TFieldDef("cbpropvl").DataType(TFieldType::ftFloat).Money(),
                   TFieldDef("percdesc").DataType(TFieldType::ftFloat).DisplayFormat(QStringLiteral("#,##0.00")),
                   TFieldDef("total").DataType(TFieldType::ftFloat).Money(),
                   TFieldDef("plpgdes").DataType(TFieldType::ftString),
                   TFieldDef("clides").DataType(TFieldType::ftString),
                   TFieldDef("rcades").DataType(TFieldType::ftString)}),
      DsCBProp(&QueryCBProp, false), DsCBPropI(&QueryCBPropI, false)
{
    DefinirAjuda(this, 47);
    setObjectName(QStringLiteral("FormCestaPropAprov"));
    QueryCBProp.Name = QStringLiteral("QueryCBProp");
    QueryCBPropI.Name = QStringLiteral("QueryCBPropI");
    QueryCBPropI.SetSQL(QStringLiteral("select cbpropi.*, prodes from cbpropi join pro on procod = cbpropiprocod where "
                                       "cbpropicbpropcod = :0 order by prodes"));
    QueryCBPropI.DeclararDinheiro({"cbpropivl", "cbpropivlven"});
    // The grid, button and label pointers are null until this call, which fills them as the
    // declaration directs. Every line below that uses one of them must stay after it. The keys
    // "prop" and "itens" tie each source to the grid declared with that name.
    Construtor.Construir(AreaCliente(), DeclaracaoFormCestaPropAprov(), {{"prop", &DsCBProp}, {"itens", &DsCBPropI}});
    setWindowTitle(QStringLiteral("Aprovação de Proposta Cesta Básica"));
    DBGridNF->SetReadOnly(true);
    DBGridItens->SetReadOnly(true);
    QueryCBProp.AfterScroll = [this](TDataSet&) { lerItens(); };
    DBGridNF->OnDblClick = [this](TDBGrid&) { DBGridNFDblClick(); };
    DBGridNF->OnTitleClick = [this](TDBGrid&, TColumn& c) {
        if (c.FieldName == QLatin1String("check"))
            MarcarTodas();
        else
            BuscarColuna(c.FieldName, c.TitleCaption());
    };
    // The grid is read-only, so this click is the way a quantity gets in. Columns may give no
    // column for the index, hence the test before its field name is read.
    connect(DBGridNF, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
        if (TColumn* c = DBGridNF->Columns(i.column()); c && c->FieldName == QLatin1String("qtproduz"))
            InformarQuantidade();
    });
    // The declaration gives this button no click handler, so it is connected here.
    connect(tbSair, &QAbstractButton::clicked, this, [this] { close(); });
    tbSelecionarClick();
}

// Closing first means an empty list leaves the items grid empty instead of showing the items of a
// proposal no longer listed.
void TFormCestaPropAprov::lerItens()
{
    QueryCBPropI.Close();
    if (!QueryCBProp.IsEmpty())
        QueryCBPropI.Open(QVariantList{QueryCBProp[u"cbpropcod"].AsInteger()});
}

// The discount is worked out by the query: a value of 200.00 sold at 180.00 lists 100 -
// 180/200*100 = 10.00. The left joins keep a proposal that has no client, seller or payment plan,
// with that name blank.
void TFormCestaPropAprov::tbSelecionarClick()
{
    TAguarde aguarde(2);
    const int usuario = ObterCodigoUsuario().toInt();
    // A proposal of value 0 is listed with no discount instead of stopping the list.
    TQuery q(QStringLiteral(
        "select cbpropcod, cast(to_char(cbpropcadhorario,'dd/mm/yy') as varchar(10)) as dtlan, cbpropdes, cbpropvl, "
        "case when coalesce(cbpropvl, 0) = 0 then 0 else round(100-cbpropvlven/cbpropvl*100,2) end as percdesc, "
        "cbpropvlven as total, plpgdes, c.parfan as clides, v.parfan as rcades from cbprop left join par v on v.parcod "
        "= cbpropcadusuparcod left join plpg on plpgcod = cbpropplpgcod left join par c on c.parcod = cbpropcliparcod "
        "where cbpropsta='P' and (cbpropcadusuparcod=:0 or cbpropaltusuparcod=:1) order by cbpropcod"));
    // The same user is bound twice, once as creator and once as last to alter, and either match
    // lists the proposal.
    q.Open(QVariantList{usuario, usuario});
    QueryCBProp.Close();
    QueryCBProp.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        QueryCBProp.Append();
        QueryCBProp[u"check"].SetAsString(QString());
        QueryCBProp[u"qtproduz"].SetAsInteger(0);
        for (const char16_t* c : {u"cbpropcod", u"dtlan", u"cbpropdes", u"cbpropvl", u"percdesc", u"total", u"plpgdes",
                                  u"clides", u"rcades"})
            QueryCBProp[c].SetValue(q[c].Value());
        QueryCBProp.Post();
    }
    // The rebuilt rows all start unmarked, so the next click on the mark title must mark rather
    // than clear.
    m_todasMarcadas = false;
    QueryCBProp.First();
    // Called directly so that the items match the new list, including when it came back empty.
    lerItens();
}

void TFormCestaPropAprov::DBGridNFDblClick()
{
    if (QueryCBProp.IsEmpty())
        return;
    QueryCBProp.Edit();
    // Only "X" counts as marked; the empty text a row starts with and the blank left by unmarking
    // both turn into "X".
    QueryCBProp[u"check"].SetAsString(QueryCBProp[u"check"].AsString() == u"X" ? QStringLiteral(" ")
                                                                               : QStringLiteral("X"));
    QueryCBProp.Post();
}

// The flag m_todasMarcadas decides between marking and clearing, not the rows themselves, so marks
// toggled one by one do not change what the next title click does.
void TFormCestaPropAprov::MarcarTodas()
{
    TAguarde aguarde(2);
    m_todasMarcadas = !m_todasMarcadas;
    const int atual = QueryCBProp.RecNo();
    for (QueryCBProp.First(); !QueryCBProp.Eof(); QueryCBProp.Next()) {
        QueryCBProp.Edit();
        QueryCBProp[u"check"].SetAsString(m_todasMarcadas ? QStringLiteral("X") : QStringLiteral(" "));
        QueryCBProp.Post();
    }
    if (TColumn* c = DBGridNF->Columns(0))
        c->SetTitleCaption(m_todasMarcadas ? QStringLiteral("X") : QString());
    // The loop leaves the cursor past the last row, so the user's row is restored, if there was
    // one.
    if (atual > 0)
        QueryCBProp.SetRecNo(atual);
}

// Compares the text as the grid displays it, so a value is searched in its formatted form. The
// search runs from the first row and a hit simply leaves the cursor there. Blank text matches the
// first row, since every text starts with an empty one.
void TFormCestaPropAprov::BuscarColuna(const QString& Campo, const QString& Titulo)
{
    QString texto;
    if (!PerguntarTexto(QStringLiteral("Busca"), QStringLiteral("Informe (o/a) ") + Titulo + QStringLiteral("."), texto)
        || QueryCBProp.IsEmpty())
        return;
    const int atual = QueryCBProp.RecNo();
    for (QueryCBProp.First(); !QueryCBProp.Eof(); QueryCBProp.Next())
        if (QueryCBProp[Campo].DisplayText().startsWith(texto.trimmed(), Qt::CaseInsensitive))
            return;
    QueryCBProp.SetRecNo(atual);
    MostrarMensagem(QStringLiteral("Documento não encontrado."), tmInformacao);
}

void TFormCestaPropAprov::InformarQuantidade()
{
    if (QueryCBProp.IsEmpty())
        return;
    QString valor = QueryCBProp[u"qtproduz"].AsString();
    if (!PerguntarTexto(QStringLiteral("Produção"), QStringLiteral("Informe a qtde a ser produzida:"), valor))
        return;
    bool ok = false;
    const int n = valor.trimmed().toInt(&ok);
    // "12" is stored as 12, while "0", "-3", "2,5" or letters leave the earlier quantity without a
    // message. Once set, a quantity therefore goes back to 0 only when the list is read again.
    if (!ok || n <= 0)
        return;
    QueryCBProp.Edit();
    QueryCBProp[u"qtproduz"].SetAsInteger(n);
    QueryCBProp.Post();
}

// Codes and quantities are collected before anything is approved. With 101 marked for 5, 102
// unmarked and 103 marked without a quantity, the list is {101, 5} and {103, 0}; a zero is passed
// on as it is.
void TFormCestaPropAprov::tbAplicarClick()
{
    QList<TPropostaAprovar> marcadas;
    for (QueryCBProp.First(); !QueryCBProp.Eof(); QueryCBProp.Next())
        if (QueryCBProp[u"check"].AsString() == u"X")
            marcadas << TPropostaAprovar{QueryCBProp[u"cbpropcod"].AsInteger(), QueryCBProp[u"qtproduz"].AsInteger()};
    QueryCBProp.First();
    if (marcadas.isEmpty()) {
        MostrarMensagem(QStringLiteral("Marque as propostas."), tmInformacao);
        return;
    }
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja aprovar a(s) proposta(s)?"), tmConfirmacao) != mrYes)
        return;
    const TResultadoAprovacaoPropostas r =
        AprovarPropostasCesta(dbkuo(), marcadas, [this](int i, int n, int proposta) {
            const QString texto = QStringLiteral("Aprovando proposta %1 (%2 de %3)").arg(proposta).arg(i).arg(n);
            LabelProgresso->setText(texto);
            StatusBar1->DefinirTextoPainel(0, texto);
            // Repaints the progress texts during the run while leaving clicks and keys
            // unprocessed, so a second approval or a changed mark cannot start in the middle of
            // this one.
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    LabelProgresso->clear();
    StatusBar1->DefinirTextoPainel(0, QString());
    // Read again before the message, so the list behind it already reflects the result.
    tbSelecionarClick();
    MostrarMensagem(MensagemAprovacaoPropostas(r), tmInformacao);
}

} // namespace tavoren
