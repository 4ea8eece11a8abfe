/*
 * Lists receivable documents in QDoc and turns the marked ones into promissory notes, either
 * through a report viewer or as text on a printer port. Selecionar reopens QDoc from the filters,
 * and Imprimir, Exportar and the Esc handling all work from that open dataset. Each output checks
 * its own precondition: printing needs at least one marked row, exporting needs only a row in the
 * list.
 */
#include "UnFormImprPromissoria.h"

#include "UnTelaImpressao.h"
#include "framework/crud/EventosPermissao.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/routines/EventosExportacao.h"
#include "framework/routines/FormExportaArq.h"
#include "framework/routines/ImpressaoTexto.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/FormAguarde.h"
#include "framework/widgets/UnGridCustomizado.h"
#include "reports/UnRelatorioJasper.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

namespace tavoren {

TFormImprPromissoria::TFormImprPromissoria(QWidget* parent) : TFormBase(parent), DsDoc(&QDoc, false)
{
    DefinirAjudaF1(this, 9);
    QDoc.Name = QStringLiteral("QDoc");
    QDoc.SetCachedUpdates(true);
    // Keeps the list to the rows selected, since the grid edits the same dataset.
    QDoc.BeforeInsert = [](TDataSet&) { Abort(); };
    QDoc.AfterOpen = [](TDataSet& d) {
        d[u"valor"].SetDisplayFormat(QStringLiteral("###,###,##0.00"));
        for (const char* c : {"dtemi", "dtvenc"})
            d[QString::fromLatin1(c)].SetDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    };
    ObterPermissoesTela();
    // Must precede every use of a control below, as the pointers are null until the screen is
    // built.
    Componentes.Construir(AreaCliente(), DeclaracaoFormImprPromissoria(), {{"doc", &DsDoc}});
    bbCar = Componentes.Controle<QAbstractButton>(QStringLiteral("bbCar"));
    m_marcas = MarcasDocumentos(DBGridDoc, 0);
    CBSit->setCurrentIndex(0);
    ComboData->setCurrentIndex(0);
    ComboBoxOrdem->setCurrentIndex(0);
    habilitar();
}

void TFormImprPromissoria::FormShow()
{
    TFormBase::FormShow();
    // The duplicata screen's stored layout: its inkjet number is past this screen's two, so any number but 1 (this
    // screen's inkjet) is the text note, which prints.
    const int layout = AbrirConsultaValor(QStringLiteral("select conflayduplicata from conf where confempparcod = :0"),
                                          Sessao().Empresa)
                           .toInt();
    ComboLay->setCurrentIndex(layout == 1 ? 1 : 0);
    const QDate hoje = ObterDataHoraServidor().date();
    Dti->setDate(hoje);
    Dtf->setDate(hoje);
}

// No company is set here, which is why documents of any company can be listed.
TFiltrosPromissoria TFormImprPromissoria::Filtros() const
{
    TFiltrosPromissoria f;
    // Index 1 is "Não Efetivados"; everything else counts as titles. In ComboData, by contrast,
    // index 1 has to be chosen to filter by due date.
    f.Efetivados = CBSit->currentIndex() != 1;
    f.Numero = Editnfnum->text();
    f.Cliente = CodigoDigitado(Editpar);
    f.Cobranca = CodigoDigitado(EditTcCod);
    f.Carga = CodigoDigitado(EditCar);
    f.QualquerData = CheckQData->isChecked();
    f.PorVencimento = ComboData->currentIndex() == 1;
    f.Inicio = Dti->date();
    f.Fim = Dtf->date();
    f.Ordem = ComboBoxOrdem->currentIndex();
    return f;
}

void TFormImprPromissoria::habilitar() { btnImprimir->setEnabled(QDoc.Active() && !QDoc.IsEmpty()); }

void TFormImprPromissoria::Selecionar()
{
    const TTrechoSQL s = SQLSelecaoPromissorias(Filtros());
    QDoc.Close();
    QDoc.SetSQL(s.Texto);
    QDoc.Open(s.Parametros());
    habilitar();
}

void TFormImprPromissoria::Imprimir()
{
    if (LinhasMarcadas(QDoc, QStringLiteral("chk")) == 0) {
        MostrarMensagem(QStringLiteral("Não existe nada a ser impresso."), tmAdvertencia);
        return;
    }
    const int layout = ComboLay->currentIndex();
    // The viewer receives only the codes of the marked rows as a parameter, so this route needs no
    // port, output file or bookmark.
    if (layout == 1) {
        TRelatorioVisualizador r(QStringLiteral("tv_promissoria"));
        r.AdicionarParametro(QStringLiteral("P_CODIGO"), CodigosPromissorias(QDoc, QStringLiteral("chk")));
        r.Executar(0);
        return;
    }
    const QString porta = ObterPortaImpressora();
    if (porta.isEmpty())
        return;
    // The position is taken before the run and restored after the block, once the controls are
    // attached again and the output is closed.
    const TBookmark posicao = QDoc.GetBookmark();
    {
        TControlesDesligados desligados(QDoc);
        TAguarde aguarde(1);
        TControlesDesabilitados carga{EditCar, bbCar};
        TImpressaoTexto saida(porta, QStringLiteral("Promissoria.txt"));
        ImprimirPromissorias(saida, QDoc, layout, QStringLiteral("chk"));
        saida.Fechar();
    }
    if (QDoc.BookmarkValid(posicao))
        QDoc.GotoBookmark(posicao);
}

void TFormImprPromissoria::Exportar()
{
    if (!QDoc.Active() || QDoc.IsEmpty()) {
        MostrarMensagem(QStringLiteral("Não há nada a ser exportado"), tmInformacao);
        return;
    }
    // The whole dataset is passed without the mark column's name, unlike in Imprimir.
    MostrarExportacaoArquivo(QDoc, ObterPastaDesktop() + QStringLiteral("\\Notas promissorias"));
}

void TFormImprPromissoria::Sair() { close(); }

// Esc is consumed by zeroing Key and never reaches the base handler; other keys go on to it.
void TFormImprPromissoria::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    if (Key == Qt::Key_Escape) {
        Key = 0;
        // Only a selection or a filter the clerk typed is an operation to give up; before that Esc just closes.
        bool digitado = QDoc.Active() && !QDoc.IsEmpty();
        // isModified is true only for text the user edited, since QLineEdit clears it on setText.
        // Typing a customer code therefore triggers the question, while changing just a date or a
        // combo does not.
        for (const QLineEdit* e : {Editnfnum, Editpar, EditTcCod, EditCar})
            digitado = digitado || (e && e->isModified());
        // The question is asked only when there is something to lose; answering anything but yes
        // leaves the form open.
        if (!digitado
            || MostrarMensagem(QStringLiteral("Deseja realmente cancelar essa operação?"), tmConfirmacao) == mrYes)
            close();
        return;
    }
    TFormBase::FormKeyDown(Key, Shift);
}

void TFormImprPromissoria::FormClose(TCloseAction& Action)
{
    QDoc.Close();
    TFormBase::FormClose(Action);
}

} // namespace tavoren
