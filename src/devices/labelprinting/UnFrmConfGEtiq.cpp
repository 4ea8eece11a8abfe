/*
 * Edits one label sheet record at a time and draws a test page from it. The constructor ties the
 * dataset, the declared components and the BeforePost step together; abrir then loads a record by
 * id, and the toolbar methods act on whatever is loaded. Saving has two stages, a Post that stays
 * in memory and a transaction that writes it, after which the record is read again. Changes of
 * dataset state lead back to atualizarBarra, which decides which buttons can be used.
 */
#include "UnFrmConfGEtiq.h"

#include "framework/crud/EventosPermissao.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/routines/ImpressaoTexto.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/widgets/ControlesDados.h"
#include "framework/widgets/EventosFormulario.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/VerificacoesDataSet.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QToolButton>
#include <QUrl>

namespace tavoren {

namespace {

// Holds the replacement source of the lists for the whole process. An empty function means the
// machine's own lists are used.
std::function<TListasImpressao()>& fonteListas()
{
    static std::function<TListasImpressao()> f;
    return f;
}

TListasImpressao listasDaMaquina()
{
    TListasImpressao l;
    l.Impressoras = QPrinterInfo::availablePrinterNames();
    for (int i = 0; i < QPageSize::LastPageSize; ++i)
        l.Papeis << QPageSize::name(QPageSize::PageSizeId(i));
    // A paper is stored and looked up again by its name, so two entries with one name could not be
    // told apart.
    l.Papeis.removeDuplicates();
    l.Fontes = QFontDatabase::families();
    return l;
}

} // namespace

void DesenharFolhaTeste(QPainter& Pintor, const TFolhaEtiquetas& f, double PorCm)
{
    QFont fonte(f.Fonte);
    fonte.setPointSizeF(10);
    fonte.setBold(false);
    Pintor.setFont(fonte);
    Pintor.setPen(Qt::black);
    // Opaque mode fills the area behind each text, so where lines or labels overlap, the one drawn
    // later covers the earlier one.
    Pintor.setBackgroundMode(Qt::OpaqueMode);
    Pintor.setBackground(QColor(0xFF, 0xFF, 0xFF)); // the white text background (16777215)
    // Measured for the painter's own device, so the line pitch follows its resolution instead of
    // the screen's.
    const double alturaLinha = QFontMetricsF(fonte, Pintor.device()).lineSpacing();
    for (int r = 0; r < f.LinhasEtiqueta; ++r)
        for (int c = 0; c < f.ColunasEtiqueta; ++c) {
            // Starts again at zero for each label; carried over, it would push each label's lines
            // below those of the label before.
            double deslocamento = 0;
            for (int i = 1; i <= f.Linhas; ++i) {
                const QString texto = QString(qMax(1, f.Caracteres), QString::number(i).at(0));
                // Largura is the step from one label to the next, and the sheet's margin is added
                // once. For the second column (c = 1) with a width of 5, a sheet margin of 1 and a
                // label margin of 0.5, x is 6.5 cm, or 650 units at 100 a centimetre.
                const double x = (c * f.Largura + f.MargemEsquerda + f.MargemEsquerdaEtiqueta) * PorCm;
                const double y = (r * f.Altura + f.MargemSuperior + f.MargemSuperiorEtiqueta) * PorCm + deslocamento;
                Pintor.drawText(QPointF(x, y), texto);
                deslocamento += alturaLinha;
            }
        }
}

// The constructor reads the lists once, so a source set here reaches the forms created afterwards,
// not those already open.
void TFrmConfGEtiq::DefinirListasImpressao(std::function<TListasImpressao()> Fonte)
{
    fonteListas() = std::move(Fonte);
}

TFrmConfGEtiq::TFrmConfGEtiq(QWidget* parent)
    : TFormBase(parent), USConf(TUpdateSQL::Table(QStringLiteral("confgetiq"), {QStringLiteral("confgetiqid")})),
      QConf(QStringLiteral("Select * from confgetiq where confgetiqid=:0"), {}, &USConf), DsConf(&QConf, false)
{
    setObjectName(QStringLiteral("FrmConfGEtiq"));
    QConf.Name = QStringLiteral("QConf");
    // Post must leave the row in memory, because tbGravarClick writes it in a separate step and
    // can return to editing if that fails.
    QConf.SetCachedUpdates(true);
    QConf.SetFieldDefs(DeclaracaoFrmConfGEtiq().Campos(QStringLiteral("conf")));
    Componentes.Construir(AreaCliente(), DeclaracaoFrmConfGEtiq(), {{"conf", &DsConf}});
    setWindowTitle(QStringLiteral("Cadastro Geral de Layouts de Etiquetas"));
    const TListasImpressao listas = fonteListas() ? fonteListas()() : listasDaMaquina();
    // The entries refer to the lists inside listas instead of copying them, so listas has to
    // outlive the loop.
    const struct {
        const char* nome;
        const QStringList& itens;
    } combos[] = {{"DBComboImpr", listas.Impressoras}, {"DBComboPag", listas.Papeis}, {"DBComboFonte", listas.Fontes}};
    for (const auto& c : combos)
        if (auto* cb = Componentes.Controle<TDBComboBox>(QString::fromLatin1(c.nome))) {
            cb->SetItems(c.itens);
            cb->setEditable(false);
        }
    DefinirAjudaBotao(this, 54);
    ObterPermissoesTela(m_inserir, m_alterar, m_excluir);
    // Runs within Post, before the row is accepted. The time comes from the database, so
    // workstations with different clocks stamp alike. An id already above zero is kept, so a
    // second attempt at saving does not draw another; a number drawn for a save that fails is not
    // given back, which leaves a gap in the ids.
    QConf.BeforePost = [this](TDataSet& d) {
        PrepararSQLGravacao(DsConf, QStringLiteral("confgetiq"), {QStringLiteral("confgetiqid")});
        d[u"confgetiqusrid"].SetAsInteger(Sessao().Usuario);
        d[u"confgetiqdt"].SetValue(AbrirConsultaValor(QStringLiteral("select now() as data;")));
        // A new sheet's id from the table's numbering: written with the row, never looked up by description.
        if (d.State() == TDataSetState::dsInsert && d[u"confgetiqid"].AsInteger() <= 0)
            d[u"confgetiqid"].SetAsInteger(
                AbrirConsultaValor(QStringLiteral("select nextval(pg_get_serial_sequence('confgetiq', "
                                                  "'confgetiqid'))"))
                    .toInt());
    };
    DsConf.OnStateChange = [this](TDataSource&) { atualizarBarra(); };
}

// Id 0 serves as "no sheet": the dataset is open, as Insert needs, but holds no record.
void TFrmConfGEtiq::abrir(int Id)
{
    QConf.Close();
    QConf.Open(Id);
    atualizarBarra();
}

void TFrmConfGEtiq::atualizarBarra()
{
    AtualizarBarraFerramentas(&DsConf, this, m_inserir, m_alterar, m_excluir);
    const bool editando = QConf.IsEditing();
    // The test button is handled here, apart from the shared toolbar call. It is off during
    // editing, so the test page shows a record as loaded and not half-typed values.
    if (auto* b = Componentes.Controle<QToolButton>(QStringLiteral("tbTestar")))
        b->setEnabled(!editando && QConf.Active() && !QConf.IsEmpty());
}

void TFrmConfGEtiq::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this, &QConf);
    if (!QConf.Active())
        abrir(0);
}

void TFrmConfGEtiq::FormClose(TCloseAction& Action)
{
    // A false result means the form has to stay open, so the close is cancelled and the base class
    // is not told of it.
    if (!FecharTela(this, &QConf)) {
        Action = TCloseAction::caNone;
        return;
    }
    TFormBase::FormClose(Action);
}

void TFrmConfGEtiq::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    if (Key == Qt::Key_Escape)
        TratarTeclasFormulario(&QConf, Key, Shift, this);
    else
        TFormBase::FormKeyDown(Key, Shift);
}

void TFrmConfGEtiq::tbNovoClick()
{
    if (!QConf.Active())
        abrir(0);
    QConf.Insert();
    if (TField* f = QConf.FindField(QStringLiteral("confgetiqdes")))
        FocarCampo(*f);
}

void TFrmConfGEtiq::tbAlterarClick()
{
    if (QConf.Active() && !QConf.IsEmpty())
        QConf.Edit();
}

void TFrmConfGEtiq::tbGravarClick()
{
    if (!QConf.IsEditing())
        return;
    try {
        QConf.Post();
    } catch (const TExcecaoDataSet& e) {
        MostrarExcecaoDataSet(e);
        return;
    } catch (const EAbort&) {
        return; // a required field left empty: shown, the record still in edit
    }
    // Read after Post, since BeforePost is what gives a new sheet its id, and kept because abrir
    // closes the dataset before loading by it.
    const int id = QConf[u"confgetiqid"].AsInteger();
    try {
        AplicarAtualizacoesTransacao(QConf);
    } catch (const std::exception& e) {
        // Post has already ended the editing, so the record is put back into it: the typed values
        // stay on screen and can be saved again.
        QConf.Edit();
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    abrir(id);
}

void TFrmConfGEtiq::tbExcluirClick()
{
    if (!QConf.Active() || QConf.IsEmpty() || QConf.IsEditing())
        return;
    const int id = QConf[u"confgetiqid"].AsInteger();
    if (MostrarMensagem(QStringLiteral("tem certeza que deseja excluir o Layout de Etiqueta\r\n\"%1\"?")
                            .arg(QConf[u"confgetiqdes"].AsString()),
                        tmConfirmaExclusao)
        != mrYes)
        return;
    // Asked after the user confirms and before the delete. The lookup covers the configuration of
    // the session's company.
    if (ExisteRegistro(QStringLiteral("select conflaycntuetiq from conf where conflaycntuetiq=:0 and "
                                      "confempparcod =:1"),
                       QVariantList{id, Sessao().Empresa})) {
        MostrarMensagem(QStringLiteral("Este layout está sendo utilizado para imprimir etiquetas!"), tmAdvertencia);
        return;
    }
    TControleTransacao::Executar(this, [&] {
        ExecutarComando(QStringLiteral("delete from confgetiq where confgetiqid = :0"), id);
    });
    abrir(0);
}

void TFrmConfGEtiq::tbBuscarClick()
{
    MostrarPesquisaDataSource(QStringLiteral("select confgetiqid,confgetiqdes from confgetiq where confgetiqdes like "
                                             ":0  order by confgetiqdes"),
                              &DsConf, QConf.FindField(QStringLiteral("confgetiqdes")), true);
    atualizarBarra();
}

QString TFrmConfGEtiq::tbTestarClick()
{
    if (!QConf.Active() || QConf.IsEmpty())
        return QString();
    TFolhaEtiquetas f;
    f.Fonte = QConf[u"confgetiqfonte"].AsString();
    f.MargemSuperior = QConf[u"confgetiqms"].AsFloat();
    f.MargemEsquerda = QConf[u"confgetiqme"].AsFloat();
    f.Largura = QConf[u"confgetiqew"].AsFloat();
    f.Altura = QConf[u"confgetiqeh"].AsFloat();
    f.MargemSuperiorEtiqueta = QConf[u"confgetiqems"].AsFloat();
    f.MargemEsquerdaEtiqueta = QConf[u"confgetiqeme"].AsFloat();
    f.Linhas = QConf[u"confgetiqeql"].AsInteger();
    f.Caracteres = QConf[u"confgetiqecar"].AsInteger();
    f.LinhasEtiqueta = QConf[u"confgetiqle"].AsInteger();
    f.ColunasEtiqueta = QConf[u"confgetiqce"].AsInteger();

    const QString pasta =
        QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/etiquetas");
    QDir().mkpath(pasta);
    const QString arquivo = pasta + QStringLiteral("/Etiquetas-")
                            + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmsszzz"))
                            + QStringLiteral(".pdf");
    {
        // Centimetres on the sheet: 254 dots an inch is 100 a centimetre; portrait, no margins.
        QPdfWriter pdf(arquivo);
        pdf.setTitle(QStringLiteral("Etiquetas"));
        // Must agree with the 100.0 passed to DesenharFolhaTeste: 254 / 2.54 = 100, so 508 here
        // would need 200.0 there. Resolution, paper and margins are set before the painter starts
        // so that they hold for the first page.
        pdf.setResolution(254);
        pdf.setPageSize(PapelPeloNome(QConf[u"confgetiqpag"].AsString()));
        pdf.setPageOrientation(QPageLayout::Portrait);
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter pintor(&pdf);
        DesenharFolhaTeste(pintor, f, 100.0);
    }
    // The block above has ended, so the painter and then the writer are destroyed and the PDF is
    // complete before the viewer gets it. The milliseconds in the name keep a new test from
    // overwriting one still open.
    QDesktopServices::openUrl(QUrl::fromLocalFile(arquivo));
    return arquivo;
}

} // namespace tavoren
