/*
 * Turns the criteria on the screen into a filter, runs the client list built from it, and exports
 * or prints the rows. ToolButton1Click goes through Filtro and SQLMalaDireta to fill QueryCli;
 * export and print work from QueryCli, so criteria changed after a selection do not affect them.
 * The layout, its measures and the next free label sit in one static state shared by all instances
 * of the form: the constructor reads it and tbNovoClick moves it on.
 */
#include "UnFrmMalaDireta.h"

#include "UnMalaDireta.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/routines/EventosExportacao.h"
#include "framework/routines/FormExportaArq.h"
#include "framework/routines/ImpressaoTexto.h"
#include "framework/search/UnCriadorLookup.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTeclado.h"
#include "framework/widgets/EventosTela.h"
#include "reports/UnDMImpressao.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace tavoren {

namespace {

// What stays for the run: the layout read last with its sheet, and the next free label.
struct TEstadoMalaDireta {
    // Empty until a layout above 0 is found or a print sets one; it tells whether Folha holds a
    // sheet that was read.
    std::optional<int> Layout;
    TFolhaMalaDireta Folha;
    // Counted from 0, while the screen shows it from 1.
    TPosicaoEtiqueta Posicao;
};

TEstadoMalaDireta& estado()
{
    static TEstadoMalaDireta e;
    return e;
}

int opcao(const QWidget* grupo)
{
    return grupo->property("ItemIndex").toInt();
}

// Finds the option button by its object name, the group's name plus "_" and the index, such as
// "RGOrdem_0". An index without a button changes nothing.
void escolher(QWidget* grupo, int indice)
{
    if (auto* b = grupo->findChild<QAbstractButton*>(grupo->objectName() + QStringLiteral("_") + QString::number(indice)))
        b->setChecked(true);
}

// A code edit's code (digits only, the lookup's filter); none when empty.
std::optional<int> codigo(const QLineEdit* e)
{
    const QString t = e->text().trimmed();
    if (t.isEmpty())
        return std::nullopt;
    bool ok = false;
    const int v = t.toInt(&ok);
    // Text that does not fit an int, such as 99999999999, becomes code 0 and not "no code", so the
    // criterion still applies instead of silently widening the list.
    return ok ? std::optional<int>(v) : std::optional<int>(0);
}

// "Linha" and "Coluna": a text that is no number counts as 1.
int posicao(const QLineEdit* e)
{
    bool ok = false;
    const int v = e->text().trimmed().toInt(&ok);
    return ok ? v : 1;
}

} // namespace

void TFrmMalaDireta::EsquecerPosicao()
{
    estado() = {};
}

// QueryCli is declared before DsCli, so the query whose address is taken here already exists and
// outlives the data source.
TFrmMalaDireta::TFrmMalaDireta(QWidget* parent) : TFormBase(parent), DsCli(&QueryCli, false)
{
    QueryCli.Name = QStringLiteral("QueryCli");
    QueryCli.DeclararDinheiro({QStringLiteral("valor")});
    // Must run in the body: the control pointers are declared after Componentes, and their nullptr
    // initialisers would wipe anything bound earlier. The key "clientes" is the one the grid names
    // in its declaration.
    Componentes.Construir(AreaCliente(), DeclaracaoFrmMalaDireta(), {{"clientes", &DsCli}});
    // The items come from the same table that SQLMalaDireta indexes, so the combo's index can be
    // passed on as it is.
    ComboOrdem->addItems(OrdensMalaDireta());
    ComboOrdem->setCurrentIndex(0);
    ComboMes->setCurrentIndex(0);
    escolher(RGEndereco, 0);
    escolher(RGOrdem, 0);
    // While this is checked the two dates below stay out of the query.
    CheckQualquerData->setChecked(true);
    const QDate hoje = ObterDataHoraServidor().date();
    for (QDateEdit* d : {DataIni, DataFim}) {
        d->setDate(hoje);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    TEventosControle::De(EditUF)->OnKeyPress = [](QWidget*, QChar& k) {
        FiltrarTeclaLetra(k);
        k = k.toUpper();
    };
    for (QLineEdit* e : {EditLinha, EditColuna})
        TEventosControle::De(e)->OnKeyPress = [](QWidget*, QChar& k) { FiltrarTeclaNumerica(k); };
    // The state is read when the lookup asks for its values, so the municipality search follows
    // what EditUF holds at that moment.
    if (auto* l = EditMun->findChild<TCriadorLookup*>())
        l->ValoresTela = [this] { return QVariantList{EditUF->text().trimmed().toUpper()}; };

    // The layout: the one read last in this run, else the company's.
    TEstadoMalaDireta& e = estado();
    const int layout = e.Layout ? *e.Layout
                                : AbrirConsultaValor(QStringLiteral("select conflay_etiq_maladireta from conf where "
                                                                    "confempparcod = :0"),
                                                     Sessao().Empresa)
                                      .toInt();
    // Only a layout above 0 is remembered. Otherwise the state stays empty, and the first print
    // stores the layout and reads its sheet.
    if (!e.Layout && layout > 0) {
        e.Layout = layout;
        e.Folha = LerFolhaMalaDireta(layout);
    }
    if (layout > 0) {
        EditLayout->setText(QString::number(layout));
        if (auto* l = EditLayout->findChild<TCriadorLookup*>())
            l->SairCodigo();
    }
    EditLinha->setText(QString::number(e.Posicao.Linha + 1));
    EditColuna->setText(QString::number(e.Posicao.Coluna + 1));
}

void TFrmMalaDireta::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this);
}

void TFrmMalaDireta::FormClose(TCloseAction& Action)
{
    QueryCli.Close();
    TFormBase::FormClose(Action);
}

std::optional<TFiltroMalaDireta> TFrmMalaDireta::Filtro() const
{
    // The birthday's day is the only criterion that can be refused; it is checked first, so no
    // partly filled filter is returned.
    const TDiaTexto dia = LerDiaAniversario(EditDia->text());
    if (!dia.Valido) {
        MostrarMensagem(QStringLiteral("Informe o dia do aniversário com um número inteiro."), tmAdvertencia);
        EditDia->setFocus();
        return std::nullopt;
    }
    TFiltroMalaDireta f;
    f.Localidade = codigo(EditLoc);
    f.Area = codigo(EditAV);
    f.Vendedor = codigo(EditRca);
    f.VendedorAlternativo = codigo(EditRcaAlt);
    f.Municipio = codigo(EditMun);
    f.Ramo = codigo(EditRa);
    f.Grupo = codigo(EditGrupo);
    f.Cliente = codigo(EditCli);
    f.UF = EditUF->text().trimmed().toUpper();
    f.EnderecoEntrega = opcao(RGEndereco) == 1;
    f.Dia = dia.Dia;
    // Item 0 is the blank one, so the index is the month itself: "Março" is item 3 and gives 3.
    // With the blank item Mes stays unset.
    if (ComboMes->currentIndex() > 0)
        f.Mes = ComboMes->currentIndex();
    f.QualquerData = CheckQualquerData->isChecked();
    f.De = DataIni->date();
    f.Ate = DataFim->date();
    f.Ordem = ComboOrdem->currentIndex();
    f.Decrescente = opcao(RGOrdem) == 1;
    return f;
}

bool TFrmMalaDireta::ToolButton1Click()
{
    // A refusal returns before QueryCli is touched, so the earlier list stays on the screen.
    const auto f = Filtro();
    if (!f)
        return false;
    const TTrechoSQL sql = SQLMalaDireta(*f);
    QueryCli.Close();
    QueryCli.SetSQL(sql.Texto);
    QueryCli.Open(sql.Parametros());
    return true;
}

QString TFrmMalaDireta::ToolButton4Click()
{
    if (!QueryCli.Active())
        QueryCli.Open();
    // The time stamp uses hyphens and no separators in the time because a Windows file name cannot
    // hold slashes or colons.
    return MostrarExportacaoArquivo(QueryCli, ObterPastaDesktop() + QStringLiteral("\\MalaDireta ") +
                                                  ObterDataHoraServidor().toString(QStringLiteral("dd-MM-yyyy hhmmss")));
}

void TFrmMalaDireta::tbNovoClick()
{
    // This and the layout check come before the update of conf, so a refused print leaves the
    // stored layout as it was.
    if (!QueryCli.Active() || QueryCli.IsEmpty()) {
        MostrarMensagem(QStringLiteral("Nenhuma etiqueta foi impressa: nenhum cliente listado. Escolha os critérios e "
                                       "clique em \"Selecionar\"."),
                        tmInformacao);
        return;
    }
    bool ok = false;
    const int layout = EditLayout->text().trimmed().toInt(&ok);
    if (!ok) {
        MostrarMensagem(QStringLiteral("\"") + EditLayout->text() + QStringLiteral("\" não é um layout de etiqueta válido."),
                        tmAdvertencia);
        EditLayout->setFocus();
        return;
    }
    TEstadoMalaDireta& e = estado();
    // The sheet is read again only when the code differs from the one held, or after
    // EsquecerPosicao; printing again with the same layout reuses the measures in memory.
    if (!e.Layout || *e.Layout != layout) {
        // The mailing's layout is one for every company.
        ExecutarComando(QStringLiteral("update conf set conflay_etiq_maladireta=:0"), layout);
        e.Layout = layout;
        e.Folha = LerFolhaMalaDireta(layout);
    }
    // The values fill TEtiquetaCliente by position, so their order must follow the order of its
    // fields.
    std::vector<TEtiquetaCliente> clientes;
    QueryCli.VisitarRegistros([&](bool) {
        clientes.push_back({QueryCli[u"pardes"].AsString(), QueryCli[u"parfan"].AsString(), QueryCli[u"parrua"].AsString(),
                            QueryCli[u"parbai"].AsString(), QueryCli[u"mundes"].AsString(),
                            QueryCli[u"munufsigla"].AsString(), QueryCli[u"parcep"].AsString()});
    });
    // Linha 2 and Coluna 3 become {1, 2}. A typed 0 becomes -1, which DesenharEtiquetas turns into
    // the first label.
    TPosicaoEtiqueta p{posicao(EditLinha) - 1, posicao(EditColuna) - 1};
    const TFolhaMalaDireta folha = e.Folha;
    // Centimetres on the sheet: 254 dots an inch is 100 a centimetre.
    DMImpressao().ExecutarRelatorioPapel(QStringLiteral("Etiquetas"), PapelPeloNome(folha.Papel), 254,
                                         [&](QPdfWriter& pdf, QPainter& pintor) {
                                             DesenharEtiquetas(pintor, 100.0, folha, clientes, p,
                                                               [&pdf] { pdf.newPage(); });
                                         });
    // The drawing moved p by reference past the last label. On a sheet of 3 columns and 5 rows, 4
    // clients starting at {0, 1} take {0, 1}, {0, 2}, {1, 0} and {1, 1}; p ends at {1, 2}, shown
    // as Linha 2, Coluna 3.
    e.Posicao = p;
    EditLinha->setText(QString::number(p.Linha + 1));
    EditColuna->setText(QString::number(p.Coluna + 1));
}

} // namespace tavoren
