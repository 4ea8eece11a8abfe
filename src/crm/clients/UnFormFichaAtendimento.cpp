/*
 * Edits one service sheet, a row of fa, with its product lines from fai. Two fields steer the
 * form: m_codigo, 0 while no stored sheet is shown, and m_editando; atualizarEstado turns them
 * into enabled and read-only controls and must run after either changes. Carregar fills the screen
 * and always ends out of edit mode. Product lines live in the in-memory QItens, where IncluirItem
 * and DBGrid2DblClick change them; nothing reaches the database until tbGravarClick hands sheet
 * and lines to GravarFichaAtendimento, then reloads the stored result.
 */
#include "UnFormFichaAtendimento.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/search/UnCriadorLookup.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTeclado.h"
#include "framework/widgets/EventosTela.h"
#include "reports/UnRelatorioJasper.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>

namespace tavoren {

// The QItens fields are declared in the same order as the columns of the item select in Carregar,
// which copies them by position. Construir comes before the handlers because it sets the widget
// pointers they are attached to.
TFormFichaAtendimento::TFormFichaAtendimento(QWidget* parent)
    : TFormBase(parent),
      QItens{TFieldDef("faiprocod").DataType(TFieldType::ftInteger), TFieldDef("prodes").DataType(TFieldType::ftString),
             TFieldDef("faiprovl").DataType(TFieldType::ftFloat).Money(),
             TFieldDef("faidefeito").DataType(TFieldType::ftString), TFieldDef("faiobs").DataType(TFieldType::ftString)},
      DsItens(&QItens, false)
{
    QItens.Name = QStringLiteral("QItens");
    Componentes.Construir(AreaCliente(), DeclaracaoFormFichaAtendimento(), {{"itens", &DsItens}});
    for (QLineEdit* e : {EditProtocolo, EditNota, EditSerie})
        TEventosControle::De(e)->OnKeyPress = [](QWidget*, QChar& k) { FiltrarTeclaNumerica(k); };
    TEventosControle::De(EditVlVenda)->OnKeyPress = [this](QWidget*, QChar& k) { FiltrarTeclaDecimal(k, EditVlVenda->text()); };
    // Enter in the last entry field adds the item. The key is blanked first, so no line break is
    // left in the note.
    TEventosControle::De(MemoInfoAdicional)->OnKeyPress = [this](QWidget*, QChar& k) {
        if (k == QChar(13)) {
            k = QChar();
            IncluirItem();
        }
    };
    for (QDateEdit* d : {DTPLancamento, DTPFechamento, DTPEncaminhamento})
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    for (QLineEdit* e : {EditProtocolo, EditReclamante, EditCanal}) {
        TEventosControle::De(e)->OnEnter = [](QWidget* c) { DestacarCorCampo(c); };
        TEventosControle::De(e)->OnExit = [](QWidget* c) { RestaurarCorCampo(c); };
    }
    DBGrid2->OnDblClick = [this](TDBGrid&) { DBGrid2DblClick(); };
    // Leaving the group drops a half-typed item, so an entry not confirmed through IncluirItem is
    // lost.
    if (QWidget* grupo = Componentes.Controle(QStringLiteral("GroupBox2")))
        AoSairDoGrupo(grupo, [this] { limparItem(); });
    // The status follows the sheet; the user never sets it.
    RGStatus->setEnabled(false);
    Carregar(0);
}

TFormFichaAtendimento::~TFormFichaAtendimento() = default;

void TFormFichaAtendimento::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this);
    PageControl1->setCurrentIndex(0);
}

// Adds the price of each line once, as there is no quantity: lines of 10.50 and 4.25 show 14.75.
// The double serves the label only; saving reads the decimal values.
void TFormFichaAtendimento::mostrarTotal()
{
    double total = 0;
    QItens.VisitarRegistros([&](bool) { total += QItens[u"faiprovl"].AsFloat(); });
    LabelVlTotal->setText(QStringLiteral("Vl. Total: ") + FormatFloat(QStringLiteral("#0.00"), total));
}

// Shows the stored sheet, or a blank one when Codigo is 0. Edit mode is dropped in both cases, so
// a caller that wants to edit has to set m_editando afterwards.
void TFormFichaAtendimento::Carregar(int Codigo)
{
    m_codigo = Codigo;
    m_editando = false;
    // The values below are read by position in this select, from 0 for faprotocolo to 13 for
    // fasta; add new columns at the end or renumber the reads.
    const QVariantList f =
        AbrirConsultaValor(QStringLiteral("select faprotocolo, facliparcod, facfparcod, fanfnum, fanfserie, facanal, "
                                          "fadtencaminhamento, fadepecod, fareclamante, fafinalizado, fadtfech, faurl, "
                                          "fadtlanc, fasta from fa where facod = :0"),
                           Codigo)
            .toList();
    // Code 0 gives empty text for every field, and so does a position the query did not return,
    // because QList::value falls back to an invalid QVariant.
    const auto texto = [&](int i) { return Codigo > 0 ? f.value(i).toString() : QString(); };
    EditProtocolo->setText(texto(0));
    EditCliente->setText(texto(1));
    EditConsumidor->setText(texto(2));
    EditNota->setText(texto(3));
    EditSerie->setText(texto(4));
    EditCanal->setText(texto(5));
    EditDepartamento->setText(texto(7));
    EditReclamante->setText(texto(8));
    DBCBFinalizado->setChecked(Codigo > 0 && f.value(9).toString() == u"S");
    EditUrl->setText(texto(11));
    // Only "FA" selects the second status button; any other value falls to the first.
    const int status = Codigo > 0 && f.value(13).toString() == u"FA" ? 1 : 0;
    if (auto* b = RGStatus->findChild<QAbstractButton*>(QStringLiteral("RGStatus_%1").arg(status)))
        b->setChecked(true);
    const QDate hoje = QDate::currentDate();
    DTPEncaminhamento->setDate(Codigo > 0 ? f.value(6).toDate() : hoje);
    // A null date has year 0, and years up to 1500 are also treated as no closing date. In both
    // cases today is shown, since the date editor needs some valid date.
    DTPFechamento->setDate(Codigo > 0 && f.value(10).toDate().year() > 1500 ? f.value(10).toDate() : hoje);
    DTPLancamento->setDate(Codigo > 0 ? f.value(12).toDate() : hoje);
    // The names of the codes read.
    const QVariantList nomes =
        AbrirConsultaValor(QStringLiteral("Select (select pardes from par where parcod = facliparcod), (select pardes from "
                                          "par where parcod = facfparcod), (select depedes from depe where depecod = "
                                          "fadepecod) from fa where facod = :0 "),
                           Codigo)
            .toList();
    // Same order as the three subselects above: client, consumer, department.
    const char* const descricoes[] = {"EditClienteDes", "EditConsumidorDes", "EditDepartamentoDes"};
    for (int i = 0; i < 3; ++i)
        if (auto* d = Componentes.Controle<QLineEdit>(QString::fromLatin1(descricoes[i])))
            d->setText(Codigo > 0 ? nomes.value(i).toString() : QString());
    PanelCodigo->setText(Codigo > 0 ? QStringLiteral(" Código => ") + QString::number(Codigo) : QString());
    // Reopened before the copy so that the lines of the previous sheet do not mix with the new
    // ones.
    QItens.Close();
    QItens.Open();
    TQuery itens(QStringLiteral("select faiprocod, prodes, faiprovl, faidefeito, faiobs from fai join pro on procod = "
                                "faiprocod where faifacod = :0 order by faiprocod"));
    itens.Open(Codigo);
    for (itens.First(); !itens.Eof(); itens.Next()) {
        QItens.Append();
        // Copied by position, so this select and the QItens field list must keep the same order.
        for (int i = 0; i < itens.FieldCount(); ++i)
            QItens.Fields(i).SetValue(itens.Fields(i).Value());
        QItens.Post();
    }
    QItens.First();
    mostrarTotal();
    // Runs last because it reads the finished box and the code set above.
    atualizarEstado();
}

// Derives the state of the buttons and fields from m_editando, m_codigo and the finished box.
// Change, delete and print need a stored sheet outside edit mode; save needs edit mode.
void TFormFichaAtendimento::atualizarEstado()
{
    tbNovo->setEnabled(!m_editando);
    tbAlterar->setEnabled(!m_editando && m_codigo > 0);
    tbGravar->setEnabled(m_editando);
    tbExcluir->setEnabled(!m_editando && m_codigo > 0);
    tbBuscar->setEnabled(!m_editando);
    tbImprimir->setEnabled(!m_editando && m_codigo > 0);
    for (QLineEdit* e : {EditProtocolo, EditCliente, EditConsumidor, EditNota, EditSerie, EditCanal, EditDepartamento,
                         EditReclamante, EditUrl, EditProduto, EditVlVenda, EditDefeito})
        e->setReadOnly(!m_editando);
    for (const char* b : {"sbCliente", "sbConsumidor", "sbDepartamento", "sbProduto"})
        if (auto* w = findChild<QAbstractButton*>(QLatin1String(b)))
            w->setEnabled(m_editando);
    MemoInfoAdicional->setReadOnly(!m_editando);
    DTPLancamento->setEnabled(false);
    DTPEncaminhamento->setEnabled(m_editando);
    // A ticked box on a sheet that already has a code is locked, while on a new sheet it can still
    // be unticked.
    const bool finalizada = DBCBFinalizado->isChecked() && m_codigo > 0;
    DBCBFinalizado->setEnabled(m_editando && !finalizada);
    // The closing date can be edited only while the box is ticked, so DBCBFinalizadoClick calls
    // this method after each change.
    DTPFechamento->setEnabled(m_editando && DBCBFinalizado->isChecked());
    if (m_editando && m_codigo == 0)
        if (auto* b = RGStatus->findChild<QAbstractButton*>(QStringLiteral("RGStatus_0")))
            b->setChecked(true);
}

void TFormFichaAtendimento::tbNovoClick()
{
    Carregar(0);
    // Has to follow Carregar(0), which turns edit mode off; the state is then worked out a second
    // time.
    m_editando = true;
    atualizarEstado();
    PageControl1->setCurrentIndex(0);
    EditProtocolo->setFocus();
}

void TFormFichaAtendimento::tbAlterarClick()
{
    if (m_codigo <= 0)
        return;
    m_editando = true;
    atualizarEstado();
}

void TFormFichaAtendimento::DBCBFinalizadoClick()
{
    // Ticking proposes the server's date, not the workstation's. Unticking leaves the date as it
    // was.
    if (DBCBFinalizado->isChecked())
        DTPFechamento->setDate(ObterDataHoraServidor().date());
    atualizarEstado();
}

void TFormFichaAtendimento::limparItem()
{
    EditProduto->clear();
    if (auto* d = Componentes.Controle<QLineEdit>(QStringLiteral("EditProdutoDes")))
        d->clear();
    EditDefeito->clear();
    MemoInfoAdicional->clear();
}

// Copies the line into the entry fields and asks what to do with it. To change it, the fields stay
// filled and IncluirItem later finds the line by product code; to delete it, the line leaves
// QItens at once but the database only on saving. Any other answer just clears the entry.
void TFormFichaAtendimento::DBGrid2DblClick()
{
    if (!m_editando || !QItens.Active() || QItens.IsEmpty())
        return;
    EditProduto->setText(QString::number(QItens[u"faiprocod"].AsInteger()));
    if (auto* d = Componentes.Controle<QLineEdit>(QStringLiteral("EditProdutoDes")))
        d->setText(QItens[u"prodes"].AsString().trimmed());
    EditDefeito->setText(QItens[u"faidefeito"].AsString().trimmed());
    MemoInfoAdicional->setPlainText(QItens[u"faiobs"].AsString().trimmed());
    const QString resposta = PerguntarRegistroExistente();
    if (resposta == u"mrAlterar") {
        EditVlVenda->setText(FormatFloat(QStringLiteral("#,##0.00"), QItens[u"faiprovl"].AsFloat()));
        EditDefeito->setFocus();
        EditDefeito->selectAll();
        return;
    }
    if (resposta == u"mrExcluir") {
        QItens.Delete();
        mostrarTotal();
    }
    limparItem();
}

void TFormFichaAtendimento::sbCliClick()
{
    // The opener brings an open register to the front, restored when minimised.
    AbrirTela(QStringLiteral("TFormCli"));
}

// Puts the typed product into QItens and returns true only when a line was written. Outside edit
// mode nothing happens and no message appears.
bool TFormFichaAtendimento::IncluirItem()
{
    if (!m_editando)
        return false;
    const auto falta = [](QWidget* w, const QString& t, const char* m) {
        if (!t.trimmed().isEmpty())
            return false;
        MostrarMensagem(QString::fromUtf8(m), tmAdvertencia);
        w->setFocus();
        return true;
    };
    // falta returns true for a blank field, and || stops at the first one, so the user gets a
    // single message and the focus lands on that field.
    if (falta(EditProduto, EditProduto->text(), "Informe o produto")
        || falta(EditVlVenda, EditVlVenda->text(), "Informe o valor do produto")
        || falta(EditDefeito, EditDefeito->text(), "Informe o defeito do produto"))
        return false;
    // Text that is not blank can still fail to parse as a number, hence the second check with the
    // same message.
    const std::optional<TDecimal> valor = TDecimal::DeTextoDigitado(EditVlVenda->text());
    if (!valor) {
        MostrarMensagem(QStringLiteral("Informe o valor do produto"), tmAdvertencia);
        EditVlVenda->setFocus();
        return false;
    }
    const int produto = EditProduto->text().trimmed().toInt();
    if (QItens.Locate(QStringLiteral("faiprocod"), produto))
        QItens.Edit();
    else
        QItens.Append();
    QItens[u"faiprocod"].SetValue(produto);
    QItens[u"prodes"].SetValue(AbrirConsultaValor(QStringLiteral("select prodes from pro where procod =:0 "), produto));
    // Stored as a decimal, the form in which tbGravarClick reads it back, so the typed price does
    // not pass through a double.
    QItens[u"faiprovl"].SetAsDecimal(*valor);
    QItens[u"faidefeito"].SetValue(EditDefeito->text().trimmed());
    QItens[u"faiobs"].SetValue(MemoInfoAdicional->toPlainText().trimmed());
    QItens.Post();
    mostrarTotal();
    limparItem();
    EditProduto->setFocus();
    return true;
}

// Returns false only when an error was shown; with nothing being edited it returns true. Blank
// numeric fields become 0, because toInt gives 0 for text it cannot read.
bool TFormFichaAtendimento::tbGravarClick()
{
    if (!m_editando)
        return true;
    TFichaAtendimento f;
    f.Codigo = m_codigo;
    f.Protocolo = EditProtocolo->text();
    f.Cliente = EditCliente->text().trimmed().toInt();
    f.Consumidor = EditConsumidor->text().trimmed().toInt();
    f.NotaNumero = EditNota->text().trimmed().toInt();
    f.NotaSerie = EditSerie->text();
    f.Canal = EditCanal->text();
    f.Departamento = EditDepartamento->text().trimmed().toInt();
    f.Reclamante = EditReclamante->text();
    f.Url = EditUrl->text();
    f.Encaminhamento = DTPEncaminhamento->date();
    f.Finalizado = DBCBFinalizado->isChecked();
    // The date editor holds a date even on an open sheet, so Finalizado is what tells whether the
    // sheet is closed.
    f.Fechamento = DTPFechamento->date();
    QList<TItemFicha> itens;
    QItens.VisitarRegistros([&](bool) {
        itens << TItemFicha{QItens[u"faiprocod"].AsInteger(), QItens[u"faiprovl"].AsDecimal(),
                            QItens[u"faidefeito"].AsString(), QItens[u"faiobs"].AsString()};
    });
    try {
        const int codigo = GravarFichaAtendimento(dbkuo(), f, itens, Sessao().Empresa, Sessao().Usuario);
        // A new sheet is sent with code 0, so the reload must use the returned code. It also ends
        // edit mode; if the save throws, this is skipped and the typed data stays open for another
        // try.
        Carregar(codigo);
        return true;
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return false;
    }
}

void TFormFichaAtendimento::tbExcluirClick()
{
    // The code is tested first, so no question appears without a stored sheet, and only answer 6
    // goes on to the deletion.
    if (m_codigo <= 0
        || MostrarMensagem(QStringLiteral("tem certeza que deseja excluir o Protocolo\r\n\"") + EditProtocolo->text() +
                               QStringLiteral("\"?"),
                           tmConfirmaExclusao) != 6)
        return;
    try {
        ExcluirFichaAtendimento(dbkuo(), m_codigo);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    Carregar(0);
}

void TFormFichaAtendimento::tbBuscarClick()
{
    // Every company's sheets, by protocol pattern, the highest protocol text first.
    auto* e = Componentes.Controle<QLineEdit>(QStringLiteral("EditCodigo"));
    if (!e)
        return;
    // Emptied beforehand so that a search closed without a choice leaves 0 here and the current
    // sheet stays on screen.
    e->clear();
    const TConsultaBusca lista(QStringLiteral(
        "select facod,faempparcod , parcod as Clicod, pardes as Descrição, faprotocolo as Protocolo,fadtlanc as "
        "DtLançamento,  fadtfech as DtFechamento, fasta as Status from fa join par on facliparcod = parcod where "
        "faprotocolo like :0 order by faprotocolo desc limit 200"));
    if (MostrarPesquisaControles({e}, {}, lista, false, true, true) && e->text().toInt() > 0)
        Carregar(e->text().toInt());
}

// Carries only the code, so the report covers the stored sheet; tbImprimir is disabled during
// editing, when the screen may differ from it.
TRelatorioVisualizador TFormFichaAtendimento::Requisicao() const
{
    TRelatorioVisualizador r(QStringLiteral("tv_ficha_atendimento"));
    r.AdicionarParametroInteiro(QStringLiteral("P_FACOD"), m_codigo);
    return r;
}

void TFormFichaAtendimento::tbImprimirClick()
{
    if (m_codigo <= 0)
        return;
    const TRelatorioVisualizador r = Requisicao();
    // When Imprimir is set it receives the request in place of the viewer run.
    if (Imprimir)
        Imprimir(r);
    else
        r.Executar(0);
}

void TFormFichaAtendimento::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    if (Key == Qt::Key_Escape && m_editando) {
        // Escape is consumed whatever the answer, and the base handler is not called, so it cannot
        // act on a key meant to cancel the edit.
        Key = 0;
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == 6)
            Carregar(m_codigo);
        return;
    }
    TFormBase::FormKeyDown(Key, Shift);
}

} // namespace tavoren
