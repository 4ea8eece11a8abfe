/*
 * Runs the entry form for a purchase invoice, its items and its installments, held in three
 * datasets with cached updates. A new invoice starts in tbNovoClick, takes its defaults in
 * QueryNFNewRecord, and from then on Inserindo decides whether the header, item and installment
 * fields accept input. Items and installments are typed in loose edits, checked by a Validar
 * method and written to the dataset by a Gravar method. Operation and supplier are remembered when
 * accepted and cannot change once an item exists, since the items are chosen for that supplier.
 * Scrolling to a stored invoice reloads its operation, note text, descriptions and both lists, and
 * leaves those fields closed to typing.
 */
#include "UnFormNFProd.h"

#include "framework/search/ModoBuscaProduto.h"
#include "framework/crud/EventosPermissao.h"
#include "framework/data/Arredondamento.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/ConsultaBusca.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/search/ProdutoEmbalagem.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosDataSet.h"
#include "framework/widgets/EventosEdicao.h"
#include "framework/widgets/EventosFormulario.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTeclado.h"
#include "framework/widgets/EventosTela.h"
#include "goods/services/UnConferenciaNotaEntrada.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QTabWidget>

namespace tavoren {

namespace {

// Columns declared for the item dataset. The constructor derives the money format from the names
// here, so a new column starting with "nfiv" is shown as money unless it is excluded there.
const char* const kColunasItem[] = {
    "nfinfempparcod", "nfinfparcod", "nfinfnum", "nfinfserie", "nfipprocod", "nfipuvessegcod", "nfipuveun",
    "nfipuvemult", "nfiqtde", "nfivt", "nfivdesc", "nfialiqicms", "nfivbcicms", "nfivisento", "nfivoutros",
    "nfivbcicmsret", "nfivret", "nfivodesp", "nfivipi", "nfigtcfopcod", "nfigtcst", "nfippcod", "nfivdespnrat",
    "nfipercbonpr", "nfipercbonfi", "nfivendor", "nfivdesprat", "nficre", "nficustocompra", "nficustoreal"};

const QString kDinheiro = QStringLiteral("#,##0.00");

// Builds one definition per name in nomes and gives the money format to those also listed in
// dinheiro. The names are C strings, so they are compared by content with qstrcmp and not by
// pointer. A name found only in dinheiro creates no field.
std::vector<TFieldDef> Campos(std::initializer_list<const char*> nomes, std::initializer_list<const char*> dinheiro)
{
    std::vector<TFieldDef> d;
    for (const char* n : nomes) {
        d.emplace_back(n);
        for (const char* m : dinheiro)
            if (qstrcmp(n, m) == 0)
                d.back().DisplayFormat(kDinheiro);
    }
    return d;
}

double Numero(const QLineEdit* e) { return ConverterTextoNumero(e->text()); }

// Two decimals with no thousands separator, because this text goes back into an edit and is read
// again by Numero. The grids use kDinheiro, which does group thousands.
QString Formatado(double v) { return FormatFloat(QStringLiteral("#0.00"), v); }

} // namespace

// The column lists given to TUpdateSQL are the keys that identify a row in each table. For nfi the
// key includes product and packaging, so an invoice holds one row per such pair, and GravarItem
// relies on this. The three selects number their parameters in the same order: invoice number,
// series, supplier, company.
TFormNFProd::TFormNFProd(QWidget* parent)
    : TFormBase(parent),
      UsNF(TUpdateSQL::Table(QStringLiteral("nf"), {QStringLiteral("nfempparcod"), QStringLiteral("nfparcod"),
                                                    QStringLiteral("nfnum"), QStringLiteral("nfserie")})),
      UsNFI(TUpdateSQL::Table(QStringLiteral("nfi"),
                              {QStringLiteral("nfinfempparcod"), QStringLiteral("nfinfparcod"), QStringLiteral("nfinfnum"),
                               QStringLiteral("nfinfserie"), QStringLiteral("nfipprocod"),
                               QStringLiteral("nfipuvessegcod")})),
      UsNFPg(TUpdateSQL::Table(QStringLiteral("nfpg"),
                               {QStringLiteral("nfpgnfempparcod"), QStringLiteral("nfpgnfparcod"),
                                QStringLiteral("nfpgnfnum"), QStringLiteral("nfpgnfserie"), QStringLiteral("nfpgcod")})),
      QueryNF("select * from nf where nfnum=:0 and nfserie=:1::varchar and nfparcod=:2 and nfempparcod=:3", {}, &UsNF),
      QueryNFI("select * from nfi where nfinfnum=:0 and nfinfserie=:1::varchar and nfinfparcod=:2 and nfinfempparcod=:3 "
               "order by nfipprocod, nfipuvessegcod",
               {}, &UsNFI),
      QueryNFPg("select * from nfpg where nfpgnfnum=:0 and nfpgnfserie=:1::varchar and nfpgnfparcod=:2 and "
                "nfpgnfempparcod=:3 order by nfpgcod",
                {}, &UsNFPg),
      DsNF(&QueryNF, false), DsNFI(&QueryNFI, false), DsNFPg(&QueryNFPg, false)
{
    DefinirAjuda(this, 53);
    setObjectName(QStringLiteral("FormNFProd"));
    m_permissoes = ObterPermissoesTela();
    // With cached updates, posts and deletes stay in memory, so a whole invoice can be typed,
    // corrected or cancelled before anything reaches the database.
    for (auto [q, n] : {std::pair{&QueryNF, "QueryNF"}, {&QueryNFI, "QueryNFI"}, {&QueryNFPg, "QueryNFPg"}}) {
        q->Name = QString::fromLatin1(n);
        q->SetCachedUpdates(true);
    }
    QueryNF.SetFieldDefs(DeclaracaoFormNFProd().Campos(QStringLiteral("nf")));
    std::vector<TFieldDef> itens;
    for (const char* c : kColunasItem) {
        itens.emplace_back(c);
        // The prefix picks the value columns, such as nfivt and nfivdesc. nfivendor also begins
        // with "nfiv" but is left out, so it keeps the plain format.
        if (QByteArray(c).startsWith("nfiv") && qstrcmp(c, "nfivendor") != 0)
            itens.back().DisplayFormat(kDinheiro);
    }
    // ProDes is not a column of nfi. It exists only in the dataset and is filled by OnCalcFields,
    // with the same 254 characters as the cast in that query.
    itens.push_back(TFieldDef("ProDes").Calculated(TFieldType::ftString, 254));
    QueryNFI.SetFieldDefs(itens);
    std::vector<TFieldDef> parcelas = Campos({"nfpgnfempparcod", "nfpgnfparcod", "nfpgnfnum", "nfpgnfserie", "nfpgcod",
                                              "nfpgtccod", "nfpgv", "nfpgdvenc"},
                                             {"nfpgv"});
    parcelas.push_back(TFieldDef("TCDes").Calculated(TFieldType::ftString, 60));
    QueryNFPg.SetFieldDefs(parcelas);

    QueryNF.OnNewRecord = [this](TDataSet& d) { QueryNFNewRecord(d); };
    QueryNF.AfterScroll = [this](TDataSet&) { QueryNFAfterScroll(); };
    QueryNF.AfterCancel = [this](TDataSet&) {
        // The two lists are separate datasets, so cancelling the header does not undo them. Their
        // cached rows are dropped first, then both are reopened for the invoice that is current
        // after the cancel.
        for (TQuery* q : {&QueryNFI, &QueryNFPg})
            if (q->Active())
                q->CancelUpdates();
        AbrirListasNota();
        AtualizarEstado();
    };
    QueryNFI.OnNewRecord = [this](TDataSet& d) {
        d[u"nfinfempparcod"].SetValue(QueryNF[u"nfempparcod"].Value());
        d[u"nfinfparcod"].SetValue(QueryNF[u"nfparcod"].Value());
    };
    // The product's segment (its name when it has none), brand and the item's packaging.
    QueryNFI.OnCalcFields = [](TDataSet& d) {
        // This runs a query for each calculation of a row. Brand and packaging are inner joins, so
        // if either is missing no row comes back and the description stays empty. The segment is a
        // left join, which lets coalesce fall back to the product name.
        d[u"ProDes"].SetAsString(
            AbrirConsultaValor(QStringLiteral("select cast(coalesce(segdes, prodes)||' '||marcasdes||' '||ssegdes as "
                                              "varchar(254)) from pro left join seg on segcod = prosegcod join marcas "
                                              "on marcascod = promarcascod join sseg on ssegcod = :0 where procod = :1"),
                               QVariantList{d[u"nfipuvessegcod"].AsInteger(), d[u"nfipprocod"].AsInteger()})
                .toString());
    };
    QueryNFPg.OnNewRecord = [this](TDataSet& d) {
        d[u"nfpgnfempparcod"].SetValue(QueryNF[u"nfempparcod"].Value());
        d[u"nfpgcod"].SetAsInteger(0);
    };
    QueryNFPg.OnCalcFields = [](TDataSet& d) {
        d[u"TCDes"].SetAsString(Lookups::TipoCobranca.Descricao(d[u"nfpgtccod"].AsInteger()));
    };

    // The controls are built from the declaration and tied to the three data sources here.
    // Handlers and lookups by control name therefore have to come after this call.
    Componentes.Construir(AreaCliente(), DeclaracaoFormNFProd(), {{"nf", &DsNF}, {"nfi", &DsNFI}, {"nfpg", &DsNFPg}});
    setWindowTitle(QStringLiteral("Entrada de Nota Fiscal de Produtor"));
    // Both grids are for display. Changes go through the edits, so that the checks in ValidarItem
    // and ValidarParcela cannot be bypassed by typing in a cell; a double click brings the row
    // back to the edits.
    DBGridNFI->SetReadOnly(true);
    DBGridNFPg->SetReadOnly(true);
    DBGridNFI->OnDblClick = [this](TDBGrid&) { DBGridNFIDblClick(); };
    DBGridNFPg->OnDblClick = [this](TDBGrid&) {
        if (!Inserindo() || QueryNFPg.IsEmpty())
            return;
        // Puts the number of the clicked row in the edit and runs the exit handler directly, so
        // the grid and the keyboard follow the same path of asking whether to change or delete.
        EditParcela->setText(QueryNFPg[u"nfpgcod"].AsString());
        EditParcelaExit();
    };
    // Enter in "C.S.T." adds the item, in "Vencimento" the installment.
    for (auto [edit, acao] : {std::pair{EditCST, &TFormNFProd::IncluirItem}, {EditVencimento, &TFormNFProd::IncluirParcela}}) {
        edit->setProperty("EnterComoTab", false);
        TEventosControle::De(edit)->OnKeyPress = [this, acao](QWidget*, QChar& k) {
            if (k == QChar(13)) {
                // Clearing the character marks Enter as consumed before the action runs. Other
                // keys go on to the upper-case conversion.
                k = QChar();
                (this->*acao)();
            } else {
                ConverterTeclaMaiuscula(k);
            }
        };
    }
    // A space opens the field's list: the product's, the CFOP's, the collection types' from the installment number.
    TEventosControle::De(EditProCod)->OnKeyPress = [this](QWidget*, QChar& k) {
        AcionarPesquisaEspaco(EditProCod, k, nullptr, bbPro);
        // The caption of bbPro is the search mode itself. Digits are enforced only while it reads
        // "Pro."; in the other modes letters must get through.
        if (bbPro->text() == QLatin1String("Pro."))
            FiltrarTeclaNumerica(k);
    };
    // OnKeyPress is a single assignable handler, so a second assignment on the same edit would
    // replace the first. The edits in this list appear in none of the other groups wired here. The
    // current text is passed along so the filter can judge the key against what is already typed.
    for (QLineEdit* e : {EditQtde, EditAliqICMS, EditValorParcela, EditVlTotal, EditDesconto, EditBCICMS, EditIsento,
                         EditOutros, EditBCSub, EditVlSub, EditODesp, EditIPI})
        TEventosControle::De(e)->OnKeyPress = [e](QWidget*, QChar& k) { FiltrarTeclaDecimal(k, e->text()); };
    for (auto [e, lista] : {std::pair{EditParcela, "bbTipoCobranca"}, std::pair{EditCFOP, "bbCFOP"}})
        TEventosControle::De(e)->OnKeyPress = [e, b = Componentes.Controle<QAbstractButton>(QString::fromLatin1(lista))](
                                                  QWidget*, QChar& k) {
            AcionarPesquisaEspaco(e, k, nullptr, b);
            FiltrarTeclaNumerica(k);
        };
    // The discount follows the invoice's when left empty; a rate gives the ICMS base.
    connect(EditVlTotal, &QLineEdit::editingFinished, this, [this] {
        // Shares the invoice discount in proportion to the item's part of nfvp. With nfvp 1000,
        // nfvodesc 50 and an item total of 200, the result is 200 / 1000 * 50 = 10.00. The test on
        // vp prevents a division by zero, and a discount already typed is kept.
        const double vp = QueryNF.Active() ? QueryNF[u"nfvp"].AsFloat() : 0;
        if (EditDesconto->text().trimmed().isEmpty() && vp > 0)
            EditDesconto->setText(Formatado(Numero(EditVlTotal) / vp * QueryNF[u"nfvodesc"].AsFloat()));
    });
    connect(EditAliqICMS, &QLineEdit::editingFinished, this, [this] {
        // A total of 200 with a discount of 10 gives a base of 190.00. This overwrites a base
        // typed earlier whenever the rate field is finished with a rate above zero.
        if (Numero(EditAliqICMS) > 0)
            EditBCICMS->setText(Formatado(Numero(EditVlTotal) - Numero(EditDesconto)));
    });
    // Leaving the item panel discards a half-typed item. Messages and search windows opened while
    // an item is being handled also take the focus away, so m_tratandoItem holds back the clearing
    // during those steps.
    AoSairDoGrupo(Componentes.Controle<QWidget>(QStringLiteral("PanelItem")), [this] {
        if (!m_tratandoItem)
            LimparItem();
    });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { LimparParcela(); });
    // Insert, post and cancel change the state of the data source, and this keeps the enabled
    // controls in step with it without a call at each of those places.
    connect(&DsNF, &TDataSource::stateChanged, this, [this] { AtualizarEstado(); });
    PageControl1->setCurrentIndex(0);
}

TFormNFProd::~TFormNFProd() = default;

// The order matches parameters :0 to :3 of the three selects and of the note query in
// QueryNFAfterScroll. Changing it means changing those statements too.
QVariantList TFormNFProd::ChavesNota() const
{
    const TDataSet& nf = QueryNF;
    return {nf[u"nfnum"].AsInteger(), nf[u"nfserie"].AsString(), nf[u"nfparcod"].AsInteger(),
            nf[u"nfempparcod"].AsInteger()};
}

// A new invoice: being inserted, or posted to the cache by a save that failed.
bool TFormNFProd::Inserindo() const
{
    return QueryNF.Active() && (QueryNF.State() == TDataSetState::dsInsert
                                || (QueryNF.IsEditing() && QueryNF.UpdateStatus() == TUpdateStatus::usInserted));
}

void TFormNFProd::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this, &QueryNF);
    // Opened only if still closed, so showing the form again keeps the invoice already loaded.
    if (!QueryNF.Active())
        QueryNF.Open(QVariantList{0, QString(), 0, 0});
    AbrirListasNota();
    AtualizarEstado();
}

// Reopens items and installments for the current invoice. While inserting, or with no invoice, a
// placeholder key is used: the datasets must still be open, because new items and installments are
// appended to them. Reopening drops the rows held so far, so it must not be called halfway through
// typing an invoice.
void TFormNFProd::AbrirListasNota()
{
    const QVariantList chaves = QueryNF.Active() && !QueryNF.IsEmpty() && !Inserindo()
                                    ? ChavesNota()
                                    : QVariantList{0, QString(), 0, 0};
    for (TQuery* q : {&QueryNFI, &QueryNFPg}) {
        q->Close();
        q->Open(chaves);
    }
}

// Recomputes the enabled state from Inserindo and the current operation, with nothing kept between
// calls, so it can be repeated freely. It must run after a change to the dataset state or to
// m_operacao.
void TFormNFProd::AtualizarEstado()
{
    const bool inserindo = Inserindo();
    AtualizarBarraFerramentas(&DsNF, this, m_permissoes.Inserir, false, m_permissoes.Excluir);
    tbImprimir->setEnabled(!inserindo && QueryNF.Active() && !QueryNF.IsEmpty());
    MemoObs->setReadOnly(!inserindo);
    Componentes.Habilitar(QStringLiteral("novo"), inserindo);
    Componentes.Habilitar(QStringLiteral("item"), inserindo);
    Componentes.Habilitar(QStringLiteral("parcela"), inserindo);
    // Emission, entry date and time belong to the accounting books only under an accounting operation.
    Componentes.Habilitar(QStringLiteral("contabil"), inserindo && m_operacao.Status == QLatin1String("C"),
                          inserindo ? QStringLiteral("Emissão, lançamento e hora se digitam só numa operação contábil "
                                                     "(status \"C\"); nas outras a nota toma a data e a hora do "
                                                     "lançamento.")
                                    : QString());
    // Packaging, description, unit and multiplier come from the product search and the packaging
    // record, not from typing. The flag is set after the "item" group has been enabled.
    for (const char* n : {"EditEmbalagem", "EditProDes", "EditUN", "EditMult"})
        if (auto* e = Componentes.Controle<QLineEdit>(QString::fromLatin1(n)))
            e->setReadOnly(true);
}

void TFormNFProd::QueryNFNewRecord(TDataSet& d)
{
    // The server clock is read once, so the record time, the dates and the hour all come from the
    // same instant. The dates are stored at midnight and the time of day goes separately into
    // nfhlan.
    const QDateTime agora = ObterDataHoraServidor();
    d[u"nfsta"].SetAsString(QStringLiteral("NA"));
    d[u"nfempparcod"].SetAsInteger(Sessao().Empresa);
    d[u"nffunparcod"].SetAsInteger(Sessao().Usuario);
    d[u"nfcadusuparcod"].SetAsInteger(Sessao().Usuario);
    d[u"nfcadhorario"].SetAsDateTime(agora);
    d[u"nfdlan"].SetAsDateTime(QDateTime(agora.date(), QTime(0, 0)));
    d[u"nfhlan"].SetValue(agora.time());
    d[u"nfdemi"].SetAsDateTime(QDateTime(agora.date(), QTime(0, 0)));
    d[u"nfdsai"].SetAsDateTime(QDateTime(agora.date(), QTime(0, 0)));
    d[u"nftf"].SetAsString(QStringLiteral("C"));
    d[u"nftipoemissao"].SetAsString(QStringLiteral("P"));
    d[u"nfserie"].SetAsString(QString());
    m_observacao.clear();
    MemoObs->clear();
    // The operation and the remembered codes belong to the previous invoice. With the codes at
    // zero, the first operation or supplier entered counts as a change and is processed.
    m_operacao = {};
    m_operacaoLembrada = m_fornecedorLembrado = 0;
}

void TFormNFProd::QueryNFAfterScroll()
{
    // A new record has just received its defaults from QueryNFNewRecord. Loading here would reopen
    // the lists and replace the state prepared for it.
    if (Inserindo())
        return;
    CarregarOperacaoFiscal(QueryNF[u"nfopnfcod"].AsInteger(), m_operacao);
    m_observacao = QueryNF.IsEmpty() ? QString()
                                     : AbrirConsultaValor(QStringLiteral("select nfobs from nf where nfnum=:0 and "
                                                                         "nfserie=:1 and nfparcod=:2 and nfempparcod=:3"),
                                                          ChavesNota())
                                           .toString();
    MemoObs->setPlainText(m_observacao);
    Componentes.PreencherDescricoes(&DsNF);
    AbrirListasNota();
    AtualizarEstado();
}

// ---- toolbar -------------------------------------------------------------------------------------------------------

void TFormNFProd::tbNovoClick()
{
    // An invoice already being edited must be finished or cancelled first, since appending over it
    // would disturb its pending data.
    if (QueryNF.IsEditing())
        return;
    QueryNF.Append();
    // After the append Inserindo is true, so the lists reopen with the placeholder key and the
    // items of the invoice shown before disappear.
    AbrirListasNota();
    PageControl1->setCurrentIndex(0);
    AtualizarEstado();
    if (QWidget* w = Componentes.Controle<QWidget>(QStringLiteral("DBEditOperacao")))
        w->setFocus();
}

void TFormNFProd::tbBuscarClick()
{
    if (QueryNF.IsEditing())
        return;
    // The number is cast to text so that like can match part of it with the typed search. The list
    // is limited to the session's company, to operations of type CP and nature E, and to invoices
    // whose status is not EX.
    const TConsultaBusca lista(
        QStringLiteral("select nfnum,nfserie,nfparcod,nfempparcod,pardes from nf join par on cast(nfnum as "
                       "varchar(254)) like :0 and nfempparcod=") +
        QString::number(Sessao().Empresa) +
        QStringLiteral(" and parcod=nfparcod join opnf on opnftopnfcod in ('CP') and opnfnat='E' and nfsta <> 'EX' "
                       "and opnfcod=nfopnfcod order by nfnum"));
    MostrarPesquisaDataSource(lista, &DsNF, nullptr, true);
}

void TFormNFProd::tbSairClick() { close(); }

void TFormNFProd::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    TratarTeclasFormulario(&QueryNF, Key, Shift, this, PageControl1);
    // Key is passed by reference and becomes zero when the shared handler has consumed it. The
    // base class sees just the keys that are left, so one key press does not act twice.
    if (Key)
        TFormBase::FormKeyDown(Key, Shift);
}

void TFormNFProd::FormClose(TCloseAction& Action)
{
    // When closing is refused, caNone keeps the form open, and the lists must stay open with it.
    // They are closed only after FecharTela agrees.
    if (!FecharTela(this, &QueryNF)) {
        Action = TCloseAction::caNone;
        return;
    }
    for (TQuery* q : {&QueryNFI, &QueryNFPg})
        q->Close();
    TFormBase::FormClose(Action);
}

// ---- header ---------------------------------------------------------------------------------------------------------

// A header code left changed while inserting: refused, the remembered one back, once items stand; true when the new
// code stands (it becomes the remembered one).
bool TFormNFProd::AceitarTrocaCabecalho(const char16_t* Campo, int& Lembrado, const char* Recusa)
{
    if (!Inserindo())
        return false;
    const int codigo = QueryNF[Campo].AsInteger();
    if (codigo == Lembrado)
        return false;
    if (!QueryNFI.IsEmpty()) {
        MostrarMensagem(QString::fromUtf8(Recusa), tmInformacao);
        // Puts the accepted code back in the field. If none had been accepted the field becomes
        // null and not 0, and the descriptions are refreshed because the refused code may have
        // changed them.
        QueryNF[Campo].SetValue(Lembrado > 0 ? QVariant(Lembrado) : QVariant());
        Componentes.PreencherDescricoes(&DsNF);
        return false;
    }
    Lembrado = codigo;
    return true;
}

void TFormNFProd::DBEditOperacaoExit()
{
    // AceitarTrocaCabecalho overwrites the remembered code, so the former one is saved first. If 5
    // was accepted and 99 is typed but does not exist, 5 is restored as remembered; leaving the
    // field again then still sees 99 as a change and checks it again.
    const int antes = m_operacaoLembrada;
    if (!AceitarTrocaCabecalho(u"nfopnfcod", m_operacaoLembrada,
                               "A operação da nota não pode ser alterada quando se tem item lançado!"))
        return;
    const int codigo = m_operacaoLembrada;
    if (codigo > 0 && !Lookups::OperacaoProdutor.Existe(codigo)) {
        m_operacaoLembrada = antes;
        return;
    }
    AplicarOperacao();
}

void TFormNFProd::AplicarOperacao()
{
    // A new operation discards the supplier chosen under the former one. Resetting the remembered
    // code lets the same supplier be entered again and accepted as new. No item can depend on it,
    // because the change is refused once items exist.
    QueryNF[u"nfparcod"].Clear();
    m_fornecedorLembrado = 0;
    if (auto* e = Componentes.Controle<QLineEdit>(QStringLiteral("EditForDes")))
        e->clear();
    CarregarOperacaoFiscal(QueryNF[u"nfopnfcod"].AsInteger(), m_operacao);
    // Must come before the radio group is set below, which reads CPed: under status "C" the flag
    // is forced off and the group stays enabled.
    if (m_operacao.Status == QLatin1String("C"))
        m_operacao.CPed = false;
    if (QWidget* w = Componentes.Controle<QWidget>(QStringLiteral("DBRadioGroupTf")))
        w->setEnabled(!m_operacao.CPed);
    AtualizarEstado();
}

void TFormNFProd::DBEditFornExit()
{
    // The result is not needed here. The call either remembers the new supplier or puts the old
    // one back, and nothing else has to be reloaded.
    AceitarTrocaCabecalho(u"nfparcod", m_fornecedorLembrado,
                          "O fornecedor não pode ser alterado quando se tem item lançado!");
}

// ---- items ----------------------------------------------------------------------------------------------------------

void TFormNFProd::bbModoClick()
{
    MostrarModoBuscaProduto(bbPro, ProximoModoBuscaProduto(bbPro->text()));
}

void TFormNFProd::EditProCodExit()
{
    // isModified is true after typing but not after setText, so codes filled in by a search or a
    // double click do not start the validation again.
    if (!Inserindo() || !EditProCod->isModified())
        return;
    // Cleared before any message or search appears, because these move the focus and could bring
    // control back here for the same text.
    EditProCod->setModified(false);
    if (QueryNF[u"nfparcod"].AsInteger() <= 0) {
        MostrarMensagem(QStringLiteral("Informe o fornecedor desta nota fiscal."), tmAdvertencia);
        EditProCod->clear();
        if (QWidget* w = Componentes.Controle<QWidget>(QStringLiteral("DBEditForn")))
            w->setFocus();
        return;
    }
    // The packaging of the former product must not be paired with the code just typed.
    EditEmbalagem->clear();
    // The guard restores the former value of the flag on each way out of the method, including
    // nested use, so an early return cannot leave the panel clearing switched off.
    const QScopedValueRollback<bool> tratando(m_tratandoItem, true);
    if (ValidarProdutoEmbalagem(EditProCod, EditEmbalagem, bbPro,
                                Lookups::EmbalagemEntradaFornecedor.Listagem(
                                    Lookups::EmbalagemEntradaFornecedor.ValoresDe(&QueryNF)),
                                {EditProDes, EditUN, EditMult}, TUsoEmbalagem::Entrada)) {
        // The duplicate check comes first because it may clear the fields. CarregarDadosEmbalagem
        // then finds the codes empty and returns without filling unit and multiplier for an
        // abandoned item.
        TratarItemExistente();
        CarregarDadosEmbalagem();
    }
}

void TFormNFProd::bbProClick()
{
    if (!Inserindo())
        return;
    const QScopedValueRollback<bool> tratando(m_tratandoItem, true);
    if (Lookups::EmbalagemEntradaFornecedor.CampoFaltando(&QueryNF)) {
        MostrarMensagem(QStringLiteral("Informe o fornecedor desta nota fiscal."), tmAdvertencia);
        return;
    }
    if (MostrarPesquisa(nullptr, {EditProCod, EditEmbalagem}, {EditProDes, EditUN, EditMult},
                        Lookups::EmbalagemEntradaFornecedor.Listagem(
                            Lookups::EmbalagemEntradaFornecedor.ValoresDe(&QueryNF)),
                        false, true, true)) {
        TratarItemExistente();
        CarregarDadosEmbalagem();
    }
}

// Reads multiplier and unit of the packaging for the session's company. If no record is found, the
// edits keep what they had. A multiplier of 12.0 is shown as 12, and the unit is cut to two
// characters, the length GravarItem stores.
void TFormNFProd::CarregarDadosEmbalagem()
{
    if (EditProCod->text().trimmed().isEmpty() || EditEmbalagem->text().trimmed().isEmpty())
        return;
    const QVariantList r = AbrirConsultaValor(QStringLiteral("Select uvemult,uveun from uve where uveestempparcod = :0 "
                                                             "and uveprocod = :1 and uvessegcod = :2 "),
                                              QVariantList{Sessao().Empresa, EditProCod->text().trimmed().toInt(),
                                                           EditEmbalagem->text().trimmed().toInt()})
                               .toList();
    if (r.isEmpty())
        return;
    EditMult->setText(QString::number(qRound(r.value(0).toDouble())));
    EditUN->setText(r.value(1).toString().left(2));
}

// Locate moves the cursor to the matching row, and both CarregarItem and Delete act on that
// current row, so nothing may move the cursor in between. A reply other than mrAlterar ends with
// the edits cleared, but the row is removed only for mrExcluir.
void TFormNFProd::TratarItemExistente()
{
    if (!QueryNFI.Locate(QStringLiteral("nfipprocod;nfipuvessegcod"),
                         QVariantList{EditProCod->text().trimmed().toInt(), EditEmbalagem->text().trimmed().toInt()}))
        return;
    const QString r = PerguntarRegistroExistente();
    if (r == QLatin1String("mrAlterar"))
        CarregarItem();
    else {
        if (r == QLatin1String("mrExcluir"))
            QueryNFI.Delete();
        LimparItem();
    }
}

// Copies the current row into the edits, leaving product and packaging alone because the caller
// has already set them. The list of value columns mirrors the one in GravarItem; a column added to
// one belongs in the other as well.
void TFormNFProd::CarregarItem()
{
    const TDataSet& i = QueryNFI;
    EditUN->setText(i[u"nfipuveun"].AsString());
    EditQtde->setText(QString::number(i[u"nfiqtde"].AsInteger()));
    EditMult->setText(QString::number(i[u"nfipuvemult"].AsInteger()));
    const std::pair<QLineEdit*, const char16_t*> valores[] = {
        {EditVlTotal, u"nfivt"},     {EditDesconto, u"nfivdesc"},  {EditAliqICMS, u"nfialiqicms"},
        {EditBCICMS, u"nfivbcicms"}, {EditIsento, u"nfivisento"},  {EditOutros, u"nfivoutros"},
        {EditBCSub, u"nfivbcicmsret"}, {EditVlSub, u"nfivret"},    {EditODesp, u"nfivodesp"},
        {EditIPI, u"nfivipi"}};
    for (const auto& [e, c] : valores)
        e->setText(Formatado(i[c].AsFloat()));
    EditCFOP->setText(i[u"nfigtcfopcod"].AsString());
    EditCST->setText(i[u"nfigtcst"].AsString());
}

bool TFormNFProd::ValidarItem()
{
    // Shows the message, focuses the field at fault and returns false, so a check can refuse and
    // leave in a single statement.
    const auto recusar = [](QLineEdit* e, const char* texto, TTipoMensagem tipo) {
        MostrarMensagem(QString::fromUtf8(texto), tipo);
        e->setFocus();
        return false;
    };
    if (EditProCod->text().trimmed().isEmpty())
        return recusar(EditProCod, "Informe o produto deste item.", tmAdvertencia);
    // Whole packages: 2,6 typed is 3.
    EditQtde->setText(QString::number(qRound(Numero(EditQtde))));
    EditMult->setText(QString::number(qRound(Numero(EditMult))));
    if (Numero(EditQtde) <= 0)
        return recusar(EditQtde, "A quantidade do item deve ser maior que zero!", tmInformacao);
    if (Numero(EditMult) <= 0)
        return recusar(EditMult, "O multiplicador do item deve ser maior que zero!", tmInformacao);
    // Rewrites the values with two decimals before they are compared, so the checks, the user and
    // GravarItem work with the same figures.
    for (QLineEdit* e : {EditVlTotal, EditDesconto, EditAliqICMS, EditBCICMS, EditIsento, EditOutros, EditBCSub,
                         EditVlSub, EditODesp, EditIPI})
        e->setText(Formatado(Numero(e)));
    if (Numero(EditVlTotal) <= 0)
        return recusar(EditVlTotal, "O valor total do item deve ser maior que zero!", tmInformacao);
    // Both sides are rounded to two decimals so that floating-point residue does not raise a false
    // difference. With total 200 and discount 10, a base of 150 plus 40 exempt gives 190 and
    // passes; with 30 exempt it gives 180 and the user is asked. Only mrYes lets the mismatch
    // through.
    if (ArredondarValor(Numero(EditBCICMS) + Numero(EditIsento) + Numero(EditOutros), 2)
            != ArredondarValor(Numero(EditVlTotal) - Numero(EditDesconto), 2)
        && MostrarMensagem(QStringLiteral("O somatório da base de cálculo, valor isento e valor outros não coincide "
                                          "com o valor total do item, tirando o desconto, ou o produto possui pauta! "
                                          "Deseja lança-lo mesmo assim?"),
                           tmConfirmacao)
               != mrYes) {
        EditBCICMS->setFocus();
        return false;
    }
    if (EditCFOP->text().trimmed().isEmpty())
        return recusar(EditCFOP, "Informe o CFOP!", tmAdvertencia);
    // The lookup also receives the invoice, because which codes are accepted depends on its data
    // and not just on the number.
    if (!Lookups::CFOPEntradaFornecedor.Existe(EditCFOP->text().trimmed().toInt(), &QueryNF)) {
        MostrarMensagem(QStringLiteral("Código \"CFOP\" inexistente!"), tmAdvertencia);
        EditCFOP->setFocus();
        return false;
    }
    if (EditCST->text().trimmed().isEmpty())
        return recusar(EditCST, "Informe o código da situação tributária!", tmAdvertencia);
    return true;
}

void TFormNFProd::GravarItem()
{
    const int produto = EditProCod->text().trimmed().toInt(), embalagem = EditEmbalagem->text().trimmed().toInt();
    // Editing the row when product and packaging already exist keeps that pair unique, as the key
    // of nfi requires. Otherwise a row is appended and QueryNFI.OnNewRecord fills in company and
    // supplier.
    if (QueryNFI.Locate(QStringLiteral("nfipprocod;nfipuvessegcod"), QVariantList{produto, embalagem}))
        QueryNFI.Edit();
    else
        QueryNFI.Append();
    TDataSet& i = QueryNFI;
    i[u"nfipprocod"].SetAsInteger(produto);
    i[u"nfipuvessegcod"].SetAsInteger(embalagem);
    i[u"nfipuveun"].SetAsString(EditUN->text().left(2));
    i[u"nfipuvemult"].SetAsInteger(qRound(Numero(EditMult)));
    i[u"nfiqtde"].SetAsInteger(qRound(Numero(EditQtde)));
    const std::pair<QLineEdit*, const char16_t*> valores[] = {
        {EditVlTotal, u"nfivt"},     {EditDesconto, u"nfivdesc"},  {EditAliqICMS, u"nfialiqicms"},
        {EditBCICMS, u"nfivbcicms"}, {EditIsento, u"nfivisento"},  {EditOutros, u"nfivoutros"},
        {EditBCSub, u"nfivbcicmsret"}, {EditVlSub, u"nfivret"},    {EditODesp, u"nfivodesp"},
        {EditIPI, u"nfivipi"}};
    for (const auto& [e, c] : valores)
        i[c].SetAsFloat(ArredondarValor(Numero(e), 2));
    i[u"nfigtcfopcod"].SetAsInteger(EditCFOP->text().trimmed().toInt());
    i[u"nfigtcst"].SetAsString(EditCST->text().trimmed().left(3));
    // These columns have no field on this form, so they are written as zero instead of being left
    // null. This also resets them when an existing item is changed.
    for (const char16_t* c : {u"nfippcod", u"nfivdespnrat", u"nfipercbonpr", u"nfipercbonfi", u"nfivendor",
                              u"nfivdesprat"})
        i[c].SetAsFloat(0);
    i.Post();
    LimparItem();
    EditProCod->setFocus();
}

void TFormNFProd::IncluirItem()
{
    if (!Inserindo())
        return;
    const QScopedValueRollback<bool> tratando(m_tratandoItem, true);
    if (ValidarItem())
        GravarItem();
}

// Loads the codes of the clicked row and then reuses the duplicate handling. The search finds that
// same row, so the user gets the question about changing or deleting it.
void TFormNFProd::DBGridNFIDblClick()
{
    if (!Inserindo() || QueryNFI.IsEmpty())
        return;
    const QScopedValueRollback<bool> tratando(m_tratandoItem, true);
    EditProCod->setText(QueryNFI[u"nfipprocod"].AsString());
    EditEmbalagem->setText(QueryNFI[u"nfipuvessegcod"].AsString());
    EditProDes->setText(QueryNFI[u"ProDes"].AsString());
    TratarItemExistente();
    CarregarDadosEmbalagem();
}

void TFormNFProd::LimparItem()
{
    for (QLineEdit* e : {EditProCod, EditEmbalagem, EditProDes, EditUN, EditMult, EditQtde, EditVlTotal, EditDesconto,
                         EditAliqICMS, EditBCICMS, EditIsento, EditOutros, EditBCSub, EditVlSub, EditODesp, EditIPI,
                         EditCFOP, EditCST})
        e->clear();
}

// ---- installments ---------------------------------------------------------------------------------------------------

void TFormNFProd::LimparParcela()
{
    for (QLineEdit* e : {EditParcela, EditTipoCobranca, EditValorParcela, EditVencimento})
        e->clear();
    if (auto* e = Componentes.Controle<QLineEdit>(QStringLiteral("EditTipoCobrancaDes")))
        e->clear();
}

void TFormNFProd::EditParcelaExit()
{
    const int n = EditParcela->text().trimmed().toInt();
    // A number that is blank, not numeric or not yet in the list needs no question, and the user
    // simply goes on typing a new installment.
    if (n <= 0 || !QueryNFPg.Active() || !QueryNFPg.Locate(QStringLiteral("nfpgcod"), n))
        return;
    const QString r = PerguntarRegistroExistente();
    if (r == QLatin1String("mrAlterar")) {
        EditTipoCobranca->setText(QueryNFPg[u"nfpgtccod"].AsString());
        if (auto* e = Componentes.Controle<QLineEdit>(QStringLiteral("EditTipoCobrancaDes")))
            e->setText(QueryNFPg[u"TCDes"].AsString());
        EditValorParcela->setText(Formatado(QueryNFPg[u"nfpgv"].AsFloat()));
        EditVencimento->setText(QueryNFPg[u"nfpgdvenc"].AsDate().toString(QStringLiteral("dd/MM/yyyy")));
        return;
    }
    if (r == QLatin1String("mrExcluir")) {
        QueryNFPg.Delete();
        // Deleting leaves a gap in the numbers, so they are redone with the due date as the
        // ordering column.
        RenumerarItensDataSet(&DsNFPg, QStringLiteral("nfpgcod"), QStringLiteral("nfpgdvenc"));
    }
    LimparParcela();
}

void TFormNFProd::IncluirParcela()
{
    if (!Inserindo())
        return;
    if (QueryNF[u"nfopnfcod"].AsInteger() <= 0) {
        MostrarMensagem(QStringLiteral("Informe a operação da nota fiscal de compra."), tmAdvertencia);
        return;
    }
    if (QueryNF[u"nfdemi"].IsNull()) {
        MostrarMensagem(QStringLiteral("Informe a data de emissão da nota."), tmAdvertencia);
        return;
    }
    if (!ValidarParcela())
        return;
    // The edits are cleared and the numbers redone only after the row is written. The typed number
    // is therefore provisional, and the row may end up with another one.
    GravarParcela();
    LimparParcela();
    RenumerarItensDataSet(&DsNFPg, QStringLiteral("nfpgcod"), QStringLiteral("nfpgdvenc"));
    EditParcela->setFocus();
}

bool TFormNFProd::ValidarParcela()
{
    if (EditParcela->text().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe o Código da Parcela."), tmAdvertencia);
        EditParcela->setFocus();
        return false;
    }
    if (EditTipoCobranca->text().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe o Tipo de Cobrança."), tmAdvertencia);
        EditTipoCobranca->setFocus();
        return false;
    }
    // An empty value becomes 0 and is refused by the last check, so the messages about the due
    // date come before the one about the value.
    if (EditValorParcela->text().trimmed().isEmpty())
        EditValorParcela->setText(QStringLiteral("0"));
    // The completed date is written back to the edit because the parsing below, and again in
    // GravarParcela, reads that text strictly as dd/MM/yyyy.
    EditVencimento->setText(CompletarData(EditVencimento->text()));
    if (!ValidarData(EditVencimento->text())) {
        EditVencimento->setFocus();
        return false;
    }
    const QDate vencimento = QDate::fromString(EditVencimento->text(), QStringLiteral("dd/MM/yyyy"));
    // Compared with the server's date, so a wrong clock on the workstation has no effect. A due
    // date equal to today passes without a question; an earlier one needs confirmation.
    if (vencimento < ObterDataHoraServidor().date()
        && MostrarMensagem(QStringLiteral("A data de vencimento é anterior à data atual.\r\nDeseja lançar mesmo "
                                          "assim?"),
                           tmConfirmacao)
               != mrYes) {
        EditVencimento->setFocus();
        return false;
    }
    if (Numero(EditValorParcela) <= 0) {
        MostrarMensagem(QStringLiteral("O valor deve ser maior que zero."), tmAdvertencia);
        EditValorParcela->setFocus();
        return false;
    }
    return true;
}

// Relies on ValidarParcela having just run: the date is parsed again from the edit without a
// check, and the text is in dd/MM/yyyy form because that method normalised it.
void TFormNFProd::GravarParcela()
{
    GravarParcelaNotaEntrada(QueryNFPg, EditParcela->text().trimmed().toInt(), EditTipoCobranca->text().trimmed().toInt(),
                             Numero(EditValorParcela),
                             QDate::fromString(EditVencimento->text(), QStringLiteral("dd/MM/yyyy")));
}

// Registers a factory under the class name, so the form can be created by name once this has been
// called. Each use of the factory creates a new form without a parent, and its lifetime is up to
// the caller.
void InstalarTelaNFProd()
{
    RegistrarClasseTela(QStringLiteral("TFormNFProd"), [] { return new TFormNFProd; });
}

} // namespace tavoren
