/*
 * Runs the screen that lists invoices by filter, lets the user tick some and applies a carrier,
 * driver, vehicle or load to them. A selection goes from the controls through Filtro into
 * SQLNotasAdmCarreg, whose text and values open QNotas; the ticks live only in the "check" column
 * of that open list and feed the totals. Applying gathers the ticked invoices and the target edits
 * into one request for AplicarAlteracaoNotas, then closes the list. Two mutually exclusive check
 * boxes decide which target edits may be used.
 */
#include "UnFormAdmCarreg.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/UnGridCustomizado.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

namespace tavoren {

namespace {

// What a ticked row holds in "check"; the query delivers that column blank, so each selection
// starts with nothing ticked.
const QString kMarca = QStringLiteral("X");

// The code typed in a filter or target edit; 0 when empty or not a number.
int codigo(const QWidget* tela, const char* nome)
{
    // An edit that is not found also gives 0, so a misspelt name behaves like an empty field and
    // raises no error.
    const auto* e = tela->findChild<QLineEdit*>(QString::fromLatin1(nome));
    return e ? e->text().trimmed().toInt() : 0;
}

} // namespace

// Each placeholder takes its number from the size of Valores just before its value is appended, so
// text and value must be added together and in step. With both date filters off, Nota 55 and
// Cliente 7 give "nfnum = :1" and "nfparcod = :2", and Valores holds the company, 55 and 7.
QString SQLNotasAdmCarreg(const TFiltroAdmCarreg& f, QVariantList& Valores)
{
    Valores = {Sessao().Empresa};
    // One row per invoice (each join is by a key); the load only for its creation day.
    QString sql = QStringLiteral(
        "select cast('' as char(1)) as check, nfcod, nfnum, nfserie, nfempparcod, nfparcod, pardes, parfan, "
        "cast(substr(coalesce(cliruaent, '') || ' ' || coalesce(clibaient, ''), 1, 254) as varchar(254)) as end, "
        "nfdtemi, opnfcod, opnftopnfcod, nfvl, nfpesobruto, nfvol, mundes, munufsigla, coalesce(nfcarcod, 0) as "
        "nfcarcod, coalesce(nfpvcod, 0) as nfpvcod from nf join opnf on opnfcod = nfopnfcod join par on parcod = "
        "nfparcod left join cli on cliparcod = nfparcod left join mun on muncod = climuncodent left join car on carcod "
        "= nfcarcod and carempparcod = nfempparcod where 1 = 1 and nfempparcod = :0 and nfsta <> 'EX' and "
        "coalesce(nfcarcod, 0) >= 0 ");
    const auto condicao = [&](const char* texto, const QVariant& valor) {
        sql += QString::fromLatin1(texto).arg(Valores.size());
        Valores << valor;
    };
    // Both ends of the period are included, and the cast to date keeps the last day whole whatever
    // the time of day. The two numbers are computed before either value is appended: after the
    // company alone they are :1 and :2.
    if (!f.QualquerData) {
        static const char* const colunas[] = {"nfcadhorario", "nfdtemi", "nfdtsai"};
        sql += QStringLiteral("and cast(%1 as date) between :%2 and :%3 ")
                   .arg(QString::fromLatin1(colunas[qBound(0, f.TipoData, 2)]))
                   .arg(Valores.size())
                   .arg(Valores.size() + 1);
        Valores << f.DataInicio << f.DataFim;
    }
    // The load comes from a left join, so this condition also drops invoices that are on no load.
    if (!f.QualquerDataCarga)
        condicao("and cast(carcadhorario as date) = :%1 ", f.DataCarga);
    // A code of 0 means no condition. The load code is forced to 0 when invoices without a load
    // are asked for, since the two conditions together could match nothing.
    const struct {
        int valor;
        const char* texto;
    } codigos[] = {{f.Nota, "and nfnum = :%1 "},          {f.Pedido, "and nfpvcod = :%1 "},
                   {f.SemCarregamento ? 0 : f.Carga, "and nfcarcod = :%1 "},
                   {f.RCA, "and nfrcaparcod = :%1 "},     {f.Cliente, "and nfparcod = :%1 "},
                   {f.Operacao, "and nfopnfcod = :%1 "},  {f.Veiculo, "and nfveicod = :%1 "},
                   {f.Transportadora, "and nftranspcod = :%1 "}, {f.Motorista, "and nfmotparcod = :%1 "}};
    for (const auto& c : codigos)
        if (c.valor > 0)
            condicao(c.texto, c.valor);
    if (f.SemCarregamento)
        sql += QStringLiteral("and coalesce(nfcarcod, 0) = 0 ");
    static const char* const naturezas[] = {"and opnfnat in ('E') ", "and opnfnat in ('S') ",
                                            "and opnfnat in ('E','S') "};
    // The limits keep the index inside the table even for a combo with no selection, whose index
    // is -1: it falls back to the first entry.
    sql += QString::fromLatin1(naturezas[qBound(0, f.Natureza, 2)]);
    static const char* const ordens[] = {"nfcarcod", "nfparcod", "nfnum", "nfserie"};
    const QString sentido = f.Decrescente ? QStringLiteral(" desc") : QString();
    // The invoice code breaks ties, so invoices of the same load or client keep a fixed order; it
    // follows the chosen direction too.
    return sql + QStringLiteral("order by ") + QString::fromLatin1(ordens[qBound(0, f.Ordenacao, 3)]) + sentido
           + QStringLiteral(", nfcod") + sentido;
}

TFormAdmCarreg::TFormAdmCarreg(QWidget* parent) : TFormBase(parent), DsNotas(&QNotas, true)
{
    DefinirAjudaBotao(this, 139);
    QNotas.Name = QStringLiteral("QNotas");
    // The list only carries the clerk's marks: never written back, no rows added.
    QNotas.SetCachedUpdates(true);
    QNotas.DeclararDinheiro({"nfvl"});
    QNotas.BeforeInsert = [](TDataSet&) { Abort(); };
    // Applied at every open, since each selection sets its SQL anew. Only "check" stays editable,
    // which keeps the user from typing over invoice data in the grid.
    QNotas.AfterOpen = [this](TDataSet& d) {
        for (int i = 0; i < d.FieldCount(); ++i)
            d.Fields(i).SetReadOnly(d.Fields(i).FieldName() != u"check");
        d[u"nfdtemi"].SetDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    };
    Componentes.Construir(AreaCliente(), DeclaracaoFormAdmCarreg(), {{"nf", &DsNotas}});
    setWindowTitle(QStringLiteral("Administração de Carregamentos"));
    Marcas = new TGridCustomizado(DBGridNotas);
    Marcas->DefinirColunaMarcacao(DBGridNotas->Columns(0));
    Marcas->TituloBusca = QStringLiteral("Busca de Documentos");
    Marcas->MensagemNaoEncontrado = QStringLiteral("Documento não encontrado.");
    // The total under nfnum is shown as the number of invoices, not as a sum of their numbers; it
    // is the one registered with 1 below, while the three amounts use 0.
    Marcas->AoTotalizar = [this](const TCatalogoCampo& c) {
        mostrarTotais(int(c.ObterTotal(QStringLiteral("nfnum"))), c.ObterTotal(QStringLiteral("nfvl")),
                      c.ObterTotal(QStringLiteral("nfpesobruto")), c.ObterTotal(QStringLiteral("nfvol")));
    };
    Marcas->AdicionarTotal(QStringLiteral("nfnum"), 1);
    Marcas->AdicionarTotal(QStringLiteral("nfvl"), 0);
    Marcas->AdicionarTotal(QStringLiteral("nfpesobruto"), 0);
    Marcas->AdicionarTotal(QStringLiteral("nfvol"), 0);
    // A refused key is replaced by a null character; digits, backspace and Enter pass.
    for (const char* nome : {"EditNota", "EditPedido"})
        if (auto* e = findChild<QLineEdit*>(QString::fromLatin1(nome)))
            TEventosControle::De(e)->OnKeyPress = [](QWidget*, QChar& k) {
                if (!k.isDigit() && k != u'\b' && k != u'\r')
                    k = QChar();
            };
    // Index 1 picks the 'S' condition in SQLNotasAdmCarreg.
    ComboNatureza->setCurrentIndex(1);
    // Starts with the load's day ignored, because that filter would hide every invoice not yet on
    // a load.
    CheckQualquerDataCarga->setChecked(true);
}

TFormAdmCarreg::~TFormAdmCarreg() = default;

void TFormAdmCarreg::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this);
    // The day is taken from the server, so a workstation with a wrong clock still opens on the
    // right period.
    const QDate hoje = ObterDataHoraServidor().date();
    for (QDateEdit* d : {DTPInicio, DTPFim, DTPDataCarga})
        d->setDate(hoje);
    zerarTotais();
    atualizarAlvos();
}

void TFormAdmCarreg::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    TratarTeclasFormulario(nullptr, Key, Shift, this, nullptr);
}

// Reads the controls afresh at each call. Blank codes become 0 and combo indexes pass through
// unchecked, as SQLNotasAdmCarreg handles both.
TFiltroAdmCarreg TFormAdmCarreg::Filtro() const
{
    TFiltroAdmCarreg f;
    f.TipoData = ComboTipoData->currentIndex();
    f.QualquerData = CheckQualquerData->isChecked();
    f.DataInicio = DTPInicio->date();
    f.DataFim = DTPFim->date();
    f.QualquerDataCarga = CheckQualquerDataCarga->isChecked();
    f.DataCarga = DTPDataCarga->date();
    f.Nota = codigo(this, "EditNota");
    f.Pedido = codigo(this, "EditPedido");
    f.Carga = codigo(this, "EditCarga");
    f.SemCarregamento = CheckSemCarga->isChecked();
    f.RCA = codigo(this, "EditRCA");
    f.Cliente = codigo(this, "EditCliente");
    f.Operacao = codigo(this, "EditOperacao");
    f.Veiculo = codigo(this, "EditVeiculo");
    f.Transportadora = codigo(this, "EditTransp");
    f.Motorista = codigo(this, "EditMotorista");
    f.Natureza = ComboNatureza->currentIndex();
    f.Ordenacao = ComboOrdenacao->currentIndex();
    f.Decrescente = CheckDecrescente->isChecked();
    return f;
}

// Needed wherever the rows are replaced or closed: the ticks vanish with them, and the labels
// would otherwise go on showing the former totals.
void TFormAdmCarreg::zerarTotais()
{
    LabelQtde->setText(QStringLiteral("Qtde Notas : 0"));
    LabelValor->setText(QStringLiteral("Valor : 0,00"));
    LabelPeso->setText(QStringLiteral("Peso : 0,00"));
    LabelVolume->setText(QStringLiteral("Volume : 0,00"));
}

void TFormAdmCarreg::mostrarTotais(int Qtde, double Valor, double Peso, double Volume)
{
    LabelQtde->setText(QStringLiteral("Qtde Notas : ") + FormatFloat(QStringLiteral("##,#00"), Qtde));
    LabelValor->setText(QStringLiteral("Valor : ") + FormatFloat(QStringLiteral("#,##0.00"), Valor));
    LabelPeso->setText(QStringLiteral("Peso : ") + FormatFloat(QStringLiteral("#,##0.00"), Peso));
    LabelVolume->setText(QStringLiteral("Volume : ") + FormatFloat(QStringLiteral("#,##0.00"), Volume));
}

void TFormAdmCarreg::bbSelecionarClick()
{
    try {
        QVariantList valores;
        const QString sql = SQLNotasAdmCarreg(Filtro(), valores);
        QNotas.Close();
        QNotas.SetSQL(sql);
        QNotas.Open(valores);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
    // Stands outside the try so that it also runs after a failed open, when the earlier rows and
    // their ticks are already gone.
    zerarTotais();
}

// Reads the rows by number, with no need to move the current record. A closed list gives an empty
// result, and this is tested first because the columns are looked up next.
QList<int> TFormAdmCarreg::notasMarcadas() const
{
    QList<int> r;
    if (!QNotas.Active())
        return r;
    const int marca = QNotas[u"check"].Index(), nf = QNotas[u"nfcod"].Index();
    // The column is a char(1) and may come padded with a blank, hence the trim before comparing.
    for (int i = 0; i < QNotas.RecordCount(); ++i)
        if (QNotas.RecordValue(i, marca).toString().trimmed() == kMarca)
            r << QNotas.RecordValue(i, nf).toInt();
    return r;
}

void TFormAdmCarreg::bbAplicarClick()
{
    if (MostrarMensagem(QStringLiteral("Deseja realmente aplicar as alterações?"), tmConfirmacao) != mrYes)
        return;
    // A tick made in the row still being edited has to be posted first, or it could be missed when
    // the marks are gathered below.
    if (QNotas.IsEditing())
        QNotas.Post();
    TAlteracaoNotas a;
    a.Notas = notasMarcadas();
    a.Empresa = Sessao().Empresa;
    a.Transportadora = codigo(this, "EditTranspAlvo");
    a.Motorista = codigo(this, "EditMotoristaAlvo");
    a.Veiculo = codigo(this, "EditVeiculoAlvo");
    a.Carga = codigo(this, "EditCargaAlvo");
    a.SemCarregamento = CheckSemCargaAlvo->isChecked();
    a.NovoCarregamento = CheckNovaCarga->isChecked();
    try {
        // Looks at the widget that still has the focus before anything is applied; being inside
        // the try, an exception raised here ends the action through the handlers below.
        Componentes.ValidarCodigoExistente(focusWidget());
        const TResultadoAlteracaoNotas r = AplicarAlteracaoNotas(a);
        // CargaNova is above 0 only when a load was created. Its number stays in the target edit
        // while the message is shown and is cleared with the other targets afterwards.
        if (r.CargaNova > 0) {
            EditCargaAlvo->setText(QString::number(r.CargaNova));
            MostrarMensagem(MensagemNovoCarregamento(r.CargaNova), tmInformacao);
        }
    } catch (const ECampoCargaObrigatorio& e) {
        // This handler must come before the general one, which would otherwise take the exception.
        // The focus goes to the vehicle when carveicod is the field at fault, else to the driver;
        // ticks and targets stay, so the user can fill it in and apply again.
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        (e.Campo() == u"carveicod" ? EditVeiculoAlvo : EditMotoristaAlvo)->setFocus();
        return;
    } catch (const EAbort&) {
        // An abort ends the action without a message and leaves the screen as it was.
        return;
    } catch (const std::exception& e) {
        TratarExcecaoAplicacao(this, e);
        return;
    }
    // Reached only on success. The boxes are unchecked before atualizarAlvos, which reads them to
    // enable the edits. The list is closed because its rows show values from before the change; a
    // second click then finds no ticked invoice.
    limparAlvos();
    CheckSemCargaAlvo->setChecked(false);
    CheckNovaCarga->setChecked(false);
    atualizarAlvos();
    QNotas.Close();
    zerarTotais();
}

void TFormAdmCarreg::limparAlvos()
{
    for (QLineEdit* e : {EditTranspAlvo, EditMotoristaAlvo, EditVeiculoAlvo, EditCargaAlvo})
        e->clear();
    // Runs after the edits are emptied, so the descriptions beside them follow the blank codes.
    Componentes.PreencherDescricoes();
}

// Removing the load disables every target. Asking for a new load disables only the load edit and
// its button, since the new load still takes its carrier, driver and vehicle from the other edits.
void TFormAdmCarreg::atualizarAlvos()
{
    const bool sem = CheckSemCargaAlvo->isChecked(), nova = CheckNovaCarga->isChecked();
    for (const char* nome : {"EditCargaAlvo", "bbCargaAlvo"})
        if (auto* w = findChild<QWidget*>(QString::fromLatin1(nome)))
            w->setEnabled(!sem && !nova);
    for (const char* nome : {"EditTranspAlvo", "bbTranspAlvo", "EditMotoristaAlvo", "bbMotoristaAlvo",
                             "EditVeiculoAlvo", "bbVeiculoAlvo"})
        if (auto* w = findChild<QWidget*>(QString::fromLatin1(nome)))
            w->setEnabled(!sem);
}

// The typed load code is cleared as well as disabled, so it does not come back as a filter when
// the box is unchecked.
void TFormAdmCarreg::CheckSemCargaClick()
{
    const bool sem = CheckSemCarga->isChecked();
    if (sem)
        EditCarga->clear();
    for (const char* nome : {"EditCarga", "bbCarga"})
        if (auto* w = findChild<QWidget*>(QString::fromLatin1(nome)))
            w->setEnabled(!sem);
    Componentes.PreencherDescricoes();
}

// Unchecking the other box cannot bounce back here: each handler clears and unchecks only while
// its own box is checked, and otherwise just refreshes which edits are enabled.
void TFormAdmCarreg::CheckSemCargaAlvoClick()
{
    if (CheckSemCargaAlvo->isChecked()) {
        CheckNovaCarga->setChecked(false);
        limparAlvos();
    }
    atualizarAlvos();
}

// Targets typed earlier are cleared too, so the vehicle and driver of a new load have to be
// entered after this box is checked.
void TFormAdmCarreg::CheckNovaCargaClick()
{
    if (CheckNovaCarga->isChecked()) {
        CheckSemCargaAlvo->setChecked(false);
        limparAlvos();
    }
    atualizarAlvos();
}

void TFormAdmCarreg::tbSairClick()
{
    close();
}

} // namespace tavoren
