/*
 * Assembles a load from invoices: free ones are marked in a list and saved together as a new or
 * altered load, and a load that is found is shown with its own invoices. QueryCar's state steers
 * everything: insert, edit or browse decides which rows CarregarNotas reads, which columns can be
 * written and which buttons are on, so the list is read again after each change of state. QueryCar
 * and QNotas are working copies; GravarCargaNotas receives the header, the marked and the unmarked
 * invoices, and QueryCar is then reopened on the code it returns. The search screen hands its
 * marked rows back through IncluirNota.
 */
#include "UnFormCarNf.h"

#include "printing/maps/UnMapaSeparacao.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnExcecaoDataSet.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/search/ConsultaBusca.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/search/FormL.h"
#include "framework/search/UnCriadorLookup.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosDataSet.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/UnGridCustomizado.h"
#include "framework/widgets/VerificacoesDataSet.h"
#include "sales/admin/UnFormExc.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace tavoren {

namespace {

// SQLNotasCarga writes this into the check column of the load's own rows, and NotasMarcadas and
// NotasRetiradas compare with it. The search screen tests the same letter as a literal of its own,
// so the two have to change together.
const QString kMarca = QStringLiteral("X");

// The columns of a list row; the search screen's rows carry the same ones.
const char* const kColunasNota[] = {"check",  "nfnum", "nfserie", "nfempparcod",  "nfparcod",         "pardes",
                                    "parfan", "nfdemi", "opnfcod", "opnftopnfcod", "nfvc",             "nfpesob",
                                    "nfvol",  "nf_car_ordenacao", "end", "mundes", "munufsigla", "nfpvcarcod"};

} // namespace

// Carga asks for the load's own invoices, marked, and Livres for those on no load, unmarked; with
// both, the two selects are joined by "union all". At least one must be true, otherwise only the
// "order by" is left. Municipio and Estado add the named parameters :mun and :uf, which the caller
// has to fill.
QString SQLNotasCarga(bool Carga, bool Livres, bool Municipio, bool Estado)
{
    // The filter sits in the join to mun, so it narrows both selects: while a load is altered, its
    // own invoices from other towns are not listed either. As an inner join, it also drops clients
    // without a matching mun row, filter or no filter.
    const QString filtro = QStringLiteral("join mun on ") + (Municipio ? QStringLiteral("climuncodent = :mun and ") : QString())
                           + (Estado ? QStringLiteral("munufsigla = :uf and ") : QString())
                           + QStringLiteral("climuncodent = muncod ");
    // Both selects must keep the same columns in the same order for the union. They differ in the
    // mark, in the load condition and in the 'AJ' exclusion, which applies to free invoices alone,
    // so one already on the load is still listed. "exists" asks for one item whose order is not
    // 'BL' without repeating the invoice for each item, as a join would.
    const auto parte = [&](bool marcadas) {
        return QStringLiteral("select cast('%1' as char(1)) as check, nfnum, nfserie, nfempparcod, nfparcod, pardes, "
                              "parfan, nfdemi, opnfcod, opnftopnfcod, nfvc, nfpesob, nfvol, nf_car_ordenacao, "
                              "cast(substr(coalesce(cliruaent, '') || ' ' || coalesce(clibaient, ''), 1, 254) as "
                              "varchar(254)) as end, mundes, munufsigla, coalesce(nfpvcarcod, 0) as nfpvcarcod from nf "
                              "join opnf on opnfcod = nfopnfcod and opnfnat = 'S' and nfsta <> 'EX' ")
                   .arg(marcadas ? kMarca : QString())
               + (marcadas ? QString() : QStringLiteral("and opnftopnfcod <> 'AJ' "))
               + QStringLiteral("join par on parcod = nfparcod join cli on cliparcod = nfparcod ") + filtro
               + (marcadas ? QStringLiteral("where nfpvcarcod = :carga ")
                           : QStringLiteral("where (nfpvcarcod is null or nfpvcarcod = 0) "))
               + QStringLiteral("and exists (select 1 from nfi join pv on pvcod = nfippcod and pvempparcod = "
                                "nfinfempparcod and pvca <> 'BL' where nfinfnum = nfnum and nfinfserie = nfserie and "
                                "nfinfparcod = nfparcod and nfinfempparcod = nfempparcod) ");
    };
    QStringList partes;
    if (Carga)
        partes << parte(true);
    if (Livres)
        partes << parte(false);
    return partes.join(QStringLiteral("union all ")) + QStringLiteral("order by nfparcod, nfnum, nfserie");
}

// QueryCar is opened with a load code as :0 and its company as :1; the pair 0, 0 stands for "no
// load" in this screen.
TFormCarNf::TFormCarNf(QWidget* parent)
    : TFormBase(parent),
      QueryCar("select carcod, carempparcod, carnum, carsta, carveicod, carparcod, carmotparcod from car where carcod "
               "= :0 and carempparcod = :1"),
      DsCar(&QueryCar, false), DsNotas(&QNotas, true)
{
    DefinirAjudaBotao(this, 54);
    QueryCar.Name = QStringLiteral("QueryCar");
    QNotas.Name = QStringLiteral("QNotas");
    QueryCar.SetFieldDefs(DeclaracaoFormCarNf().Campos(QStringLiteral("car")));
    // The header is edited in QueryCar but not applied from it: tbGravarClick copies the values to
    // GravarCargaNotas and then cancels these changes.
    QueryCar.SetCachedUpdates(true);
    // The list only carries the clerk's choices: never written, rows only from the search screen.
    QNotas.SetCachedUpdates(true);
    QNotas.DeclararDinheiro({"nfvc"});
    // Stops the grid from adding an empty row by itself; IncluirNota raises m_incluindo for the
    // moment of its own insert.
    QNotas.BeforeInsert = [this](TDataSet&) {
        if (!m_incluindo)
            Abort();
    };
    // What can be written is settled when the list opens, from the header's state at that moment.
    // QueryCar must therefore already be in insert or edit when CarregarNotas runs, or the mark
    // and the order columns stay read-only.
    QNotas.AfterOpen = [this](TDataSet& d) {
        const bool edicao = editando();
        for (int i = 0; i < d.FieldCount(); ++i) {
            const QString nome = d.Fields(i).FieldName();
            d.Fields(i).SetReadOnly(!(edicao && (nome == u"check" || nome == u"nf_car_ordenacao")));
        }
        d[u"nfdemi"].SetDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    };
    Componentes.Construir(AreaCliente(), DeclaracaoFormCarNf(), {{"car", &DsCar}, {"nf", &DsNotas}});
    setWindowTitle(QStringLiteral("Montagem de Carregamento"));
    Marcas = new TGridCustomizado(DBGridNotas);
    Marcas->DefinirColunaMarcacao(DBGridNotas->Columns(0));
    Marcas->TituloBusca = QStringLiteral("Busca de Documentos");
    Marcas->MensagemNaoEncontrado = QStringLiteral("Documento não encontrado.");
    // Being assembled, the marked invoices' totals (a new load's none, an altered load's its own); otherwise the
    // load's, read from its invoices.
    Marcas->AoTotalizar = [this](const TCatalogoCampo& c) {
        if (editando())
            mostrarTotais(int(c.ObterTotal(QStringLiteral("nfnum"))), c.ObterTotal(QStringLiteral("nfvc")),
                          c.ObterTotal(QStringLiteral("nfpesob")), c.ObterTotal(QStringLiteral("nfvol")));
    };
    // The total of nfnum, registered with 1, is shown as the number of invoices; the three
    // registered with 0 are shown as value, weight and volume.
    Marcas->AdicionarTotal(QStringLiteral("nfnum"), 1);
    for (const char* campo : {"nfvc", "nfpesob", "nfvol"})
        Marcas->AdicionarTotal(QString::fromLatin1(campo), 0);
    // The state is read from its box each time the lookup asks for it, so a state typed later
    // still counts, in capitals as munufsigla is compared.
    if (auto* l = EditMun->findChild<TCriadorLookup*>())
        l->ValoresTela = [this] { return QVariantList{EditUF->text().trimmed().toUpper()}; };
    DtIDataCar->setDisplayFormat(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    // Moving to another load shows its invoices and totals. During an edit this is skipped,
    // because mostrarCarga would read the list again, losing the marks, and would put the stored
    // totals over those of the marked rows.
    QueryCar.AfterScroll = [this](TDataSet&) {
        if (editando())
            return;
        mostrarCarga(cargaAtual(), QueryCar.Active() && !QueryCar.IsEmpty() ? QueryCar[u"carempparcod"].AsInteger() : 0);
    };
    DsCar.OnStateChange = [this](TDataSource&) { atualizarEstado(); };
    m_permissoes = ObterPermissoesTela();
}

TFormCarNf::~TFormCarNf() = default;

// The one test of "a load is being assembled" for the whole screen: list, totals, buttons, Esc and
// closing all depend on it.
bool TFormCarNf::editando() const
{
    return QueryCar.State() == TDataSetState::dsInsert || QueryCar.State() == TDataSetState::dsEdit;
}

// 0 means no load: query closed or without rows. Callers test for a code above 0 before they act
// on it.
int TFormCarNf::cargaAtual() const
{
    return QueryCar.Active() && !QueryCar.IsEmpty() ? QueryCar[u"carcod"].AsInteger() : 0;
}

// Opening on 0, 0 leaves the query active with no load chosen, so that "Novo" can append to it at
// once.
void TFormCarNf::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this, &QueryCar);
    DtIDataCar->setDateTime(ObterDataHoraServidor());
    QueryCar.Close();
    QueryCar.Open(QVariantList{0, 0});
    atualizarEstado();
}

// Esc during an edit asks before giving it up. The key is zeroed before the question, so it is
// used up even when the answer is no. After the cancel the list is read again, since its rows and
// read-only columns still belong to the edit.
void TFormCarNf::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    if (Key == Qt::Key_Escape && editando()) {
        Key = 0;
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) != mrYes)
            return;
        QueryCar.Cancel();
        QueryCar.CancelUpdates();
        mostrarCarga(cargaAtual(), QueryCar.IsEmpty() ? 0 : QueryCar[u"carempparcod"].AsInteger());
        return;
    }
    TratarTeclasFormulario(&QueryCar, Key, Shift, this, nullptr);
}

// Three answers: cancel keeps the screen open, yes saves, no discards. tbGravarClick reports its
// own errors and returns nothing, so a header still in edit afterwards is the sign that the save
// did not go through, and the screen then stays open with the data typed.
void TFormCarNf::FormClose(TCloseAction& Action)
{
    if (editando()) {
        const int r = MostrarMensagem(QStringLiteral("Deseja salvar alterações antes de sair?"), tmConfirmaGravacao);
        if (r == mrCancel) {
            Action = TCloseAction::caNone;
            return;
        }
        if (r == mrYes) {
            tbGravarClick();
            if (editando()) {
                Action = TCloseAction::caNone;
                return;
            }
        } else {
            QueryCar.Cancel();
            QueryCar.CancelUpdates();
        }
    }
    QNotas.Close();
    TFormBase::FormClose(Action);
}

// The boxes are looked up by name and one that does not exist is passed over. The quantity is
// padded to five digits: 12 invoices show as 00012.
void TFormCarNf::mostrarTotais(int Qtde, double Valor, double Peso, double Volume)
{
    for (const auto& [nome, texto] :
         {std::pair{"EditQtde", FormatFloat(QStringLiteral("00000"), Qtde)}, {"EditValor", FormatFloat(FormatoDinheiro(), Valor)},
          {"EditPeso", FormatFloat(QStringLiteral("#,##0.00"), Peso)},
          {"EditVolume", FormatFloat(QStringLiteral("#,##0.00"), Volume)}})
        if (auto* e = findChild<QLineEdit*>(QString::fromLatin1(nome)))
            e->setText(texto);
}

// Fills the screen for a stored load. The totals come from a query of their own and not from the
// list, so a town or state filter that shortens the list leaves them whole. The coalesce calls
// turn the sums of a load without invoices into 0 instead of null.
void TFormCarNf::mostrarCarga(int Carga, int Empresa)
{
    CarregarNotas();
    // The date of its "MT" row and the count and sums of its invoices of the load's company.
    const QVariantList r =
        AbrirConsultaValor(QStringLiteral("select (select min(carsdhi) from cars where carscarsta = 'MT' and carscarcod "
                                          "= :0 and carscarempparcod = :1), count(nfnum), coalesce(sum(nfvc), 0), "
                                          "coalesce(sum(nfpesob), 0), coalesce(sum(nfvol), 0) from nf where nfpvcarcod = "
                                          ":2 and nfempparcod = :3"),
                           QVariantList{Carga, Empresa, Carga, Empresa})
            .toList();
    if (auto* e = findChild<QLineEdit*>(QStringLiteral("EditData")))
        e->setText(Carga > 0 ? r.value(0).toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) : QString());
    mostrarTotais(r.value(1).toInt(), r.value(2).toDouble(), r.value(3).toDouble(), r.value(4).toDouble());
    if (auto* p = findChild<QLabel*>(QStringLiteral("PanelCodigo")))
        p->setText(Carga > 0 ? QStringLiteral(" Código => ") + FormatFloat(QStringLiteral("0000000000"), Carga)
                             : QString());
    Componentes.PreencherDescricoes();
    // The rows of a stored load all come marked, so the column title shows the mark as well;
    // without a load it is blank.
    DBGridNotas->Columns(0)->SetTitleCaption(Carga > 0 ? kMarca : QString());
    atualizarEstado();
}

// The state picks the rows: insert lists the free invoices, edit the load's own plus the free
// ones, browse the load's own. Each call reads from the database again, so marks, typed order
// numbers and rows brought by IncluirNota that are not yet saved are lost.
void TFormCarNf::CarregarNotas()
{
    const bool insercao = QueryCar.State() == TDataSetState::dsInsert;
    const bool edicao = QueryCar.State() == TDataSetState::dsEdit;
    const QString municipio = EditMun->text().trimmed(), estado = EditUF->text().trimmed().toUpper();
    QNotas.Close();
    QNotas.SetSQL(SQLNotasCarga(!insercao, insercao || edicao, !municipio.isEmpty(), !estado.isEmpty()));
    // Parameters are filled by name because their number varies with the filters and :mun, :uf and
    // :carga may appear in either select. Any name other than mun and uf is taken as the load, so
    // a new parameter in SQLNotasCarga needs its own case here. A town that is not a number
    // becomes 0.
    for (int i = 0; i < QNotas.ParamCount(); ++i) {
        TParam& p = QNotas.Params(i);
        p.Value = p.Name == u"mun" ? QVariant(municipio.toInt()) : p.Name == u"uf" ? QVariant(estado)
                                                                                  : QVariant(insercao ? 0 : cargaAtual());
    }
    QNotas.Open();
    // Typing straight into the grid starts an edit of the row only while a load is being
    // assembled.
    DsNotas.AutoEdit = insercao || edicao;
}

// Works out every button from the header's state, the permissions and the list, so it must run
// after any of these changes. The tests are ordered so that VerificarCargaAberta is asked only for
// a stored load that the user may delete.
void TFormCarNf::atualizarEstado()
{
    const bool edicao = editando();
    const bool carga = QueryCar.Active() && !edicao && cargaAtual() > 0;
    tbNovo->setEnabled(!edicao && m_permissoes.Inserir);
    tbAlterar->setEnabled(carga && m_permissoes.Alterar);
    tbGravar->setEnabled(edicao);
    // A load born invoiced is never open, so "Excluir" stays off for the loads of this screen.
    tbExcluir->setEnabled(carga && m_permissoes.Excluir
                          && VerificarCargaAberta(cargaAtual(), QueryCar[u"carempparcod"].AsInteger()));
    tbBuscar->setEnabled(!edicao);
    // The map needs rows in the list, which is why a filter that leaves the list empty also turns
    // this button off.
    tbMapa->setEnabled(carga && QNotas.Active() && !QNotas.IsEmpty());
    tbRomaneio->setEnabled(carga);
    tbFaturar->setEnabled(!edicao);
    tbSair->setEnabled(true);
    for (QWidget* w : Componentes.Marcados(QStringLiteral("edicao")))
        w->setEnabled(edicao);
    for (const char* nome : {"DBEditVei", "DBEditTransp", "DBEditMot"})
        if (auto* e = findChild<QLineEdit*>(QString::fromLatin1(nome)))
            e->setReadOnly(!edicao);
    // The loading date can be chosen for a new load only; altering one leaves the box disabled.
    DtIDataCar->setEnabled(QueryCar.State() == TDataSetState::dsInsert);
}

// The append comes first because CarregarNotas and the read-only columns look at the state: in
// insert the list brings free invoices alone, all unmarked. The row is appended to the query
// already open, so a cancel can return to the load shown before.
void TFormCarNf::tbNovoClick()
{
    if (editando() || !m_permissoes.Inserir)
        return;
    if (!QueryCar.Active())
        QueryCar.Open(QVariantList{0, 0});
    QueryCar.Append();
    QueryCar[u"carsta"].SetAsString(QStringLiteral("FT"));
    QueryCar[u"carempparcod"].SetAsInteger(Sessao().Empresa);
    DtIDataCar->setDateTime(ObterDataHoraServidor());
    mostrarTotais(0, 0, 0, 0);
    CarregarNotas();
    DBGridNotas->Columns(0)->SetTitleCaption(QString());
    atualizarEstado();
    if (auto* w = findChild<QWidget*>(QStringLiteral("DBEditVei")))
        w->setFocus();
}

// Edit has to come before the reload, which then adds the free invoices below the same rules as
// for a new load and opens the mark and order columns.
void TFormCarNf::tbAlterarClick()
{
    if (editando() || cargaAtual() <= 0 || !m_permissoes.Alterar)
        return;
    QueryCar.Edit();
    CarregarNotas();
    DBGridNotas->Columns(0)->SetTitleCaption(kMarca);
    atualizarEstado();
}

// Rows are read by number, so the grid's current row does not move. The mark is trimmed because a
// char(1) column may come padded with a blank. The last value is the load the invoice had when its
// row was read: 0 for a free one, possibly another load's code for one brought by the search
// screen.
QList<TNotaCarga> TFormCarNf::NotasMarcadas() const
{
    QList<TNotaCarga> r;
    if (!QNotas.Active())
        return r;
    const auto valor = [this](int linha, const char* campo) {
        return QNotas.RecordValue(linha, QNotas[QString::fromLatin1(campo)].Index());
    };
    for (int i = 0; i < QNotas.RecordCount(); ++i)
        if (valor(i, "check").toString().trimmed() == kMarca)
            r << TNotaCarga{valor(i, "nfnum").toInt(), valor(i, "nfserie").toString(), valor(i, "nfempparcod").toInt(),
                            valor(i, "nfparcod").toInt(), valor(i, "nf_car_ordenacao").toInt(),
                            valor(i, "nfpvcarcod").toInt()};
    return r;
}

// Invoices to take off the load: those that came with it and lost their mark. On load 57, an
// unmarked row with nfpvcarcod 57 is returned, while an unmarked one with 0 or 60 is not, as it
// was never on this load. A new load has none. Rows hidden by a filter are in neither this list
// nor NotasMarcadas.
QList<TNotaCarga> TFormCarNf::NotasRetiradas() const
{
    QList<TNotaCarga> r;
    const int carga = QueryCar.State() == TDataSetState::dsInsert ? 0 : cargaAtual();
    if (!QNotas.Active() || carga <= 0)
        return r;
    const auto valor = [this](int linha, const char* campo) {
        return QNotas.RecordValue(linha, QNotas[QString::fromLatin1(campo)].Index());
    };
    for (int i = 0; i < QNotas.RecordCount(); ++i)
        if (valor(i, "check").toString().trimmed() != kMarca && valor(i, "nfpvcarcod").toInt() == carga)
            r << TNotaCarga{valor(i, "nfnum").toInt(), valor(i, "nfserie").toString(), valor(i, "nfempparcod").toInt(),
                            valor(i, "nfparcod").toInt(), 0, carga};
    return r;
}

// Checks, saves and reopens the load. Errors are shown here and not passed on; one raised up to
// GravarCargaNotas leaves the header in edit, so the user can correct it and FormClose can tell
// that nothing was finished.
void TFormCarNf::tbGravarClick()
{
    if (!editando())
        return;
    DBGridNotas->setEnabled(false);
    try {
        // The row still open in the grid is posted first, so that a mark or order number just
        // typed is among the values read below.
        if (QNotas.IsEditing())
            QNotas.Post();
        if (NotasMarcadas().isEmpty())
            throw ECarregamento("Marque ao menos uma nota fiscal");
        // A click on a tool button does not normally take the focus, so the code box typed last
        // may still have it; that control is handed over to be checked before the save.
        Componentes.ValidarCodigoExistente(focusWidget());
        // Brings what is still in the edit boxes into the record; it has to precede both the
        // required-field check and the reading of vehicle, carrier and driver.
        QueryCar.UpdateRecord();
        ValidarCamposObrigatorios(QueryCar);
        TCargaNotas c;
        // Code 0 asks for a new load. An altered load keeps the company of its own record: load 57
        // of company 2, altered in a session of company 1, is saved with 2.
        c.Carga = QueryCar.State() == TDataSetState::dsEdit ? cargaAtual() : 0;
        c.Empresa = c.Carga > 0 ? QueryCar[u"carempparcod"].AsInteger() : Sessao().Empresa;
        c.Veiculo = QueryCar[u"carveicod"].AsInteger();
        c.Transportadora = QueryCar[u"carparcod"].AsInteger();
        c.Motorista = QueryCar[u"carmotparcod"].AsInteger();
        c.DataCarregamento = DtIDataCar->dateTime();
        c.Incluir = NotasMarcadas();
        c.Retirar = NotasRetiradas();
        const TCargaGravada g = GravarCargaNotas(c);
        // The working copy is dropped only after the save has returned, and the query is reopened
        // on the code it gave, which for a new load is not known before. The list and totals are
        // not refreshed here; that is left to QueryCar's AfterScroll.
        QueryCar.Cancel();
        QueryCar.CancelUpdates();
        QueryCar.Close();
        QueryCar.Open(QVariantList{g.Carga, c.Empresa});
    } catch (const TExcecaoDataSet& e) {
        MostrarExcecaoDataSet(e, nullptr);
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
    // Reached after success and after each of the handled errors, so the grid does not stay
    // disabled. EAbort gets here without a message.
    DBGridNotas->setEnabled(true);
}

// An edit in progress, no load and a load that is no longer open all end in the same message. The
// order of the tests matters: the company is read from QueryCar only once there is a load.
void TFormCarNf::tbExcluirClick()
{
    if (editando() || cargaAtual() <= 0 || !VerificarCargaAberta(cargaAtual(), QueryCar[u"carempparcod"].AsInteger())) {
        MostrarMensagem(QStringLiteral("Este carregamento não pode ser excluído porque já foi mapeado e/ou faturado!"),
                        tmInformacao);
        return;
    }
    // A single deletion with reason may be open in the program, so this is asked before another
    // TFormExc is created.
    if (TFormExc::Aberta()) {
        MostrarMensagem(QStringLiteral("Apenas uma exclusão com motivo pode ser efetuada por vez!"), tmAdvertencia);
        return;
    }
    TFormExc exclusao;
    exclusao.Origem = QStringLiteral("formcarnf");
    exclusao.DsOrigem = &DsCar;
    exclusao.ShowModal();
    // The list is read again once the dialog closes, whether or not the load was deleted.
    CarregarNotas();
}

void TFormCarNf::tbBuscarClick()
{
    if (editando())
        return;
    // Invoiced loads of the company; unless the company allows it, never mapped.
    QString condicao = QStringLiteral("carempparcod = :1 and carsta <> 'EX' and exists (select 1 from cars where "
                                      "carscarcod = carcod and carscarempparcod = carempparcod and carscarsta = 'FT')");
    if (!ConfSim(QStringLiteral("confexccarmap")))
        condicao += QStringLiteral(" and not exists (select 1 from cars where carscarcod = carcod and carscarempparcod "
                                   "= carempparcod and carscarsta = 'MP')");
    // Ordered by the first column, the load code, descending, so the highest codes come first. The
    // search works on DsCar, and so on the QueryCar that the rest of the screen reads.
    TConsultaBusca busca({{"carcod", "Carregamento"}, {"carempparcod", "Empresa"}, {"carsta", "Status"}},
                         QStringLiteral("car"), condicao, {Sessao().Empresa}, 0);
    busca.BuscarPor(0, TOrdemBusca::obDescendente);
    MostrarPesquisaDataSource(busca, &DsCar, nullptr, true);
}

void TFormCarNf::tbRomaneioClick()
{
    const int carga = cargaAtual();
    if (editando() || carga <= 0)
        return;
    // The code is filled in only if the screen opened and has that box, so either one missing does
    // no harm to this screen.
    if (QWidget* t = AbrirTela(QStringLiteral("TFormImprRom")))
        if (auto* e = t->findChild<QLineEdit*>(QStringLiteral("EditCarga")))
            e->setText(QString::number(carga));
}

void TFormCarNf::tbMapaClick()
{
    const int carga = cargaAtual();
    if (editando() || carga <= 0 || !QNotas.Active() || QNotas.IsEmpty())
        return;
    // Turned off so that no edit, second print or closing starts from these buttons while the map
    // is being printed. atualizarEstado then works them out again instead of restoring what they
    // were.
    for (QToolButton* b : {tbNovo, tbAlterar, tbGravar, tbExcluir, tbMapa, tbSair})
        b->setEnabled(false);
    ImprimirMapaSeparacao(QString::number(carga), QString(), TItensMapa::Notas);
    atualizarEstado();
}

void TFormCarNf::tbFaturarClick()
{
    AbrirTela(QStringLiteral("TFormFat"));
}

void TFormCarNf::tbSairClick()
{
    close();
}

// Applies the town and state typed. The buttons are refreshed as well because "Mapa" depends on
// the list having rows; the totals of a stored load are not touched.
void TFormCarNf::bbSelecionarClick()
{
    try {
        CarregarNotas();
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
    atualizarEstado();
}

void TFormCarNf::bbOutrasNotasClick()
{
    if (!editando())
        return;
    // The search screen keeps a reference to this one and calls IncluirNota on it; being modal and
    // local, it ends before this screen can.
    TFormBuscaNotasCar busca(*this, this);
    busca.ShowModal();
}

// Adds an invoice from the search screen as a marked row at the top of the list. Returns false and
// changes nothing, not even the mark, when number, series, company and client match a row already
// there; they are compared as trimmed text, so padding in the series does not make a second row.
// The list must be open for an edit, as bbOutrasNotasClick makes sure.
bool TFormCarNf::IncluirNota(const QVariantMap& Linha)
{
    for (int i = 0; i < QNotas.RecordCount(); ++i) {
        bool igual = true;
        for (const char* campo : {"nfnum", "nfserie", "nfempparcod", "nfparcod"})
            igual = igual
                    && QNotas.RecordValue(i, QNotas[QString::fromLatin1(campo)].Index()).toString().trimmed()
                           == Linha.value(QString::fromLatin1(campo)).toString().trimmed();
        if (igual)
            return false;
    }
    // Only during this step rows may be inserted and their columns written; the list's own states come back after.
    m_incluindo = true;
    // Only the fields found read-only are remembered and locked again, so the mark and order
    // columns stay writable, which the marking at the end needs.
    QList<TField*> fixos;
    for (int i = 0; i < QNotas.FieldCount(); ++i)
        if (QNotas.Fields(i).ReadOnly()) {
            fixos << &QNotas.Fields(i);
            QNotas.Fields(i).SetReadOnly(false);
        }
    const auto restaurar = [&] {
        m_incluindo = false;
        for (TField* f : fixos)
            f->SetReadOnly(true);
    };
    try {
        QNotas.First();
        QNotas.Insert();
        for (const char* campo : kColunasNota)
            if (TField* f = QNotas.FindField(QString::fromLatin1(campo)); f && Linha.contains(QString::fromLatin1(campo)))
                f->SetValue(Linha.value(QString::fromLatin1(campo)));
        // The copied row still has the "X" it was given in the search screen. It is blanked
        // because AlternarMarcacao switches the mark: left in place, the "X" would be switched off
        // and the invoice would enter the list unmarked.
        QNotas[u"check"].SetAsString(QString());
        QNotas.Post();
    } catch (...) {
        // A half-filled row is cancelled before the fields are locked again, and the error goes on
        // to bbIncluirClick, which shows it.
        if (QNotas.IsEditing())
            QNotas.Cancel();
        restaurar();
        throw;
    }
    restaurar();
    // Marked as by a double click: its value, weight and volume go into the totals.
    Marcas->AlternarMarcacao();
    return true;
}

// ---- the search screen --------------------------------------------------------------------------------------------

TFormBuscaNotasCar::TFormBuscaNotasCar(TFormCarNf& Montagem, QWidget* parent)
    : TFormBase(parent), DsBusca(&QBusca, false), m_montagem(Montagem)
{
    // These rows are only picked from: inserts are always refused and the mark is the one column
    // that can be written. What is marked here reaches the load through IncluirNota and is not
    // stored from this query.
    QBusca.Name = QStringLiteral("QBusca");
    QBusca.SetCachedUpdates(true);
    QBusca.DeclararDinheiro({"nfvc"});
    QBusca.BeforeInsert = [](TDataSet&) { Abort(); };
    QBusca.AfterOpen = [](TDataSet& d) {
        for (int i = 0; i < d.FieldCount(); ++i)
            d.Fields(i).SetReadOnly(d.Fields(i).FieldName() != u"check");
        d[u"nfdemi"].SetDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    };
    Componentes.Construir(AreaCliente(), DeclaracaoFormBuscaNotasCar(), {{"busca", &DsBusca}});
    setWindowTitle(QStringLiteral("Busca de Documentos"));
    Marcas = new TGridCustomizado(DBGridBusca);
    Marcas->DefinirColunaMarcacao(DBGridBusca->Columns(0));
    Marcas->TituloBusca = QStringLiteral("Busca de Documentos");
    Marcas->MensagemNaoEncontrado = QStringLiteral("Documento não encontrado.");
    Marcas->AoTotalizar = [this](const TCatalogoCampo& c) {
        LabelMarcadas->setText(QStringLiteral("Notas marcadas: ") + QString::number(int(c.ObterTotal(QStringLiteral("check")))));
    };
    // Totalled with 1, the mark column gives the number of marked invoices shown in the label.
    Marcas->AdicionarTotal(QStringLiteral("check"), 1);
    // The period starts as today at both ends, by the server's clock and not the workstation's.
    const QDate hoje = ObterDataHoraServidor().date();
    DTPInicio->setDate(hoje);
    DTPFim->setDate(hoje);
    // Lets through digits, comma, point, backspace and Enter; any other key is replaced by a null
    // character. The comma is accepted because the value search turns it into a point.
    for (QLineEdit* e : {EditNota, EditValor, EditCarga})
        TEventosControle::De(e)->OnKeyPress = [](QWidget*, QChar& k) {
            if (!k.isDigit() && k != u',' && k != u'.' && k != u'\b' && k != u'\r')
                k = QChar();
        };
}

// Looks for invoices whatever load they are on, unlike the free rows of the main list; nfpvcarcod
// comes along so the save knows where each one was. Clients without a matching town are kept by
// the left join.
void TFormBuscaNotasCar::bbSelecionarClick()
{
    QString sql = QStringLiteral(
        "select cast('' as char(1)) as check, nfnum, nfserie, nfempparcod, nfparcod, pardes, nfdemi, opnfcod, "
        "opnftopnfcod, nfvc, nfpesob, nfvol, nf_car_ordenacao, parfan, cast(substr(coalesce(cliruacob, '') || ' ' || "
        "coalesce(clibaicob, ''), 1, 254) as varchar(254)) as end, mundes, munufsigla, coalesce(nfpvcarcod, 0) as "
        "nfpvcarcod from nf join opnf on opnfcod = nfopnfcod and opnfnat = 'S' and opnftopnfcod <> 'AJ' and nfsta <> "
        "'EX' join cli on cliparcod = nfparcod join par on nfparcod = parcod left join mun on muncod = climuncodent "
        "where exists (select 1 from nfi join pv on pvcod = nfippcod and pvempparcod = nfinfempparcod and pvca <> 'BL' "
        "where nfinfnum = nfnum and nfinfserie = nfserie and nfinfparcod = nfparcod and nfinfempparcod = nfempparcod) ");
    QVariantList p;
    // Numbers each placeholder by the values already bound, so text and value must be added
    // together. With a period and a client, the dates are :0 and :1 and the client is :2; without
    // the period the client is :0.
    const auto condicao = [&](const QString& texto, const QVariant& valor) {
        sql += texto.arg(p.size());
        p << valor;
    };
    // The second entry of the combo searches by nfdsai, any other by nfdlan. The cast drops the
    // time of day, so invoices from any hour of the last day are included.
    if (!CheckQualquerData->isChecked()) {
        const QString coluna = ComboTipoData->currentIndex() == 1 ? QStringLiteral("nfdsai") : QStringLiteral("nfdlan");
        sql += QStringLiteral("and cast(%1 as date) between :%2 and :%3 ").arg(coluna).arg(p.size()).arg(p.size() + 1);
        p << DTPInicio->date() << DTPFim->date();
    }
    if (!EditCliente->text().trimmed().isEmpty())
        condicao(QStringLiteral("and nfparcod = :%1 "), EditCliente->text().trimmed().toInt());
    // The number, value and load typed are searched as parts of their texts, bound.
    if (!EditNota->text().trimmed().isEmpty())
        condicao(QStringLiteral("and cast(nfnum as varchar(254)) like :%1 "), u'%' + EditNota->text().trimmed() + u'%');
    // A typed 12,5 becomes %12.5% and so also finds 112.50.
    if (!EditValor->text().trimmed().isEmpty())
        condicao(QStringLiteral("and cast(nfvc as varchar(254)) like :%1 "),
                 u'%' + QString(EditValor->text().trimmed()).replace(u',', u'.') + u'%');
    // An invoice whose nfpvcarcod is null never matches here, so filling this box leaves those
    // out.
    if (!EditCarga->text().trimmed().isEmpty())
        condicao(QStringLiteral("and cast(nfpvcarcod as varchar(254)) like :%1 "), u'%' + EditCarga->text().trimmed() + u'%');
    // If the query fails it has already been closed, and bbIncluirClick then finds nothing open to
    // take rows from.
    try {
        QBusca.Close();
        QBusca.SetSQL(sql + QStringLiteral("order by nfnum"));
        QBusca.Open(p);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

void TFormBuscaNotasCar::bbIncluirClick()
{
    if (!QBusca.Active()) {
        MostrarMensagem(QStringLiteral("Selecione pelo menos uma nota."), tmInformacao);
        return;
    }
    try {
        // Runs from the last row to the first because IncluirNota inserts at the top: with 101 and
        // 105 marked, 105 goes in first and 101 lands above it, keeping the order of the search.
        for (int i = QBusca.RecordCount() - 1; i >= 0; --i) {
            if (QBusca.RecordValue(i, QBusca[u"check"].Index()).toString().trimmed() != QLatin1String("X"))
                continue;
            QVariantMap linha;
            for (int c = 0; c < QBusca.FieldCount(); ++c)
                linha.insert(QBusca.Fields(c).FieldName(), QBusca.RecordValue(i, c));
            // Adds 1 for an invoice really included and 0 for one already on the list. If an error
            // stops the loop, the rows included before it remain in the main list.
            m_incluidas += m_montagem.IncluirNota(linha);
        }
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
    close();
}

} // namespace tavoren
