/*
 * Drives the slip screen from filters to paper. Selecionar turns the typed filters into two
 * queries: QBol with the documents and QTC with the bank layouts they need. Both are opened from
 * the same filter snapshot, so they have to be refreshed together. Imprimir walks QTC and hands
 * QBol to the print routine once per layout, while Listagem sends QBol to a report. habilitar ties
 * the two output buttons to QBol having rows.
 */
#include "UnFormImprBol.h"

#include "UnTelaImpressao.h"

#include "framework/crud/EventosDocumento.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/routines/ImpressaoTexto.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTeclado.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/FormAguarde.h"
#include "framework/widgets/UnGridCustomizado.h"
#include "reports/UnDMImpressao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

namespace tavoren {


TFormImprBol::TFormImprBol(QWidget* parent) : TFormBase(parent), DsBol(&QBol, false)
{
    DefinirAjuda(this, 86);
    QBol.Name = QStringLiteral("QBol");
    QTC.Name = QStringLiteral("QTC");
    // The marks live in the list only.
    QBol.SetCachedUpdates(true);
    // Abort stops an insert before it begins, so the list holds only rows the query returned.
    QBol.BeforeInsert = [](TDataSet&) { Abort(); };
    QBol.AfterOpen = [](TDataSet& d) {
        d[u"cprpgv"].SetDisplayFormat(QStringLiteral("#,##0.00"));
        for (const char* c : {"cprpgdvenc", "cprdlan"})
            d[QString::fromLatin1(c)].SetDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    };
    // The control pointers start null and are filled by this call, so nothing below may move above
    // it. bbCar belongs to a lookup, not to a bound member, and is therefore fetched by name.
    Componentes.Construir(AreaCliente(), DeclaracaoFormImprBol(), {{"bol", &DsBol}});
    bbCar = Componentes.Controle<QAbstractButton>(QStringLiteral("bbCar"));
    MostrarComoDinheiro(Componentes.Controle<QLineEdit>(QStringLiteral("EditCarValor")));
    for (QLineEdit* e : {EditTCCod, EditCli, EditNf})
        TEventosControle::De(e)->OnKeyPress = [](QWidget*, QChar& k) { FiltrarTeclaNumerica(k); };
    // Column 0 is the "chk" column of the declared grid; moving it there means changing this index
    // too.
    m_marcas = MarcasDocumentos(DBGridBol, 0);
    if (auto* b = RGEfet->findChild<QRadioButton*>(QStringLiteral("RGEfet_0")))
        b->setChecked(true);
    CBDataAb->setCurrentIndex(1);
    CheckQData->setChecked(true);
    const QDate hoje = ObterDataHoraServidor().date();
    Dti->setDate(hoje);
    Dtf->setDate(hoje);
    habilitar();
}

TFiltrosBoleto TFormImprBol::Filtros() const
{
    TFiltrosBoleto f;
    f.Empresa = Sessao().Empresa;
    // Item 0 is "Não" (installments) and item 1 is "Sim" (titles). CBDataAb works the other way
    // round from its default: index 0 is the launch date, while the constructor picks 1, the due
    // date.
    f.Titulos = RGEfet->property("ItemIndex").toInt() == 1;
    f.Carga = CodigoDigitado(EditCar);
    f.Cliente = CodigoDigitado(EditCli);
    f.Cobranca = CodigoDigitado(EditTCCod);
    f.QualquerData = CheckQData->isChecked();
    f.DataLancamento = CBDataAb->currentIndex() == 0;
    f.Inicio = Dti->date();
    f.Fim = Dtf->date();
    f.NotaFiscal = EditNf->text();
    f.Valor = EditValor->text();
    return f;
}

void TFormImprBol::habilitar()
{
    const bool linhas = QBol.Active() && !QBol.IsEmpty();
    btnImprimir->setEnabled(linhas);
    btnListagem->setEnabled(linhas);
}

void TFormImprBol::Selecionar()
{
    const TFiltrosBoleto f = Filtros();
    const TTrechoSQL s = SQLSelecaoBoletos(f);
    const TTrechoSQL b = SQLBancosBoletos(f);
    QBol.Close();
    QTC.Close();
    QBol.SetSQL(s.Texto);
    QBol.Open(s.Parametros());
    QTC.SetSQL(b.Texto);
    QTC.Open(b.Parametros());
    {
        // The rows are marked with the controls detached, and the block ends before the status
        // text is written. Each mark needs its own Edit and Post; cached updates keep them out of
        // the database.
        TControlesDesligados desligados(QBol);
        for (QBol.First(); !QBol.Eof(); QBol.Next()) {
            QBol.Edit();
            QBol[u"chk"].SetAsString(QStringLiteral("X"));
            QBol.Post();
        }
        QBol.First();
    }
    if (!QBol.IsEmpty())
        AjustarMascaraCPFCNPJ(QBol[u"parcnpjcpf"]);
    StatusBar1->DefinirTextoPainel(0, QStringLiteral("Qtde: ") + QString::number(QBol.RecordCount()));
    habilitar();
}

void TFormImprBol::Imprimir()
{
    // The code in the focused lookup must exist; the load's descriptions filled.
    QWidget* foco = focusWidget();
    if (foco == EditCar || foco == EditTCCod || foco == EditCli)
        Componentes.ValidarCodigoExistente(foco);
    // The load is looked up within the session's company. A status outside the two refusals below,
    // an empty one included, lets printing go on.
    const QString carsta = AbrirConsultaValor(QStringLiteral("Select carsta from car where carcod = :0 and "
                                                             "carempparcod = :1"),
                                              QVariantList{CodigoDigitado(EditCar), Sessao().Empresa})
                               .toString()
                               .trimmed();
    if (carsta == QLatin1String("EX")) {
        MostrarMensagem(QStringLiteral("Este carregamento foi excluído."), tmAdvertencia);
        return;
    }
    if (QStringList{QStringLiteral("AT"), QStringLiteral("ET"), QStringLiteral("AE"), QStringLiteral("EF")}.contains(carsta)) {
        MostrarMensagem(QStringLiteral("Este carregamento já foi expedido!"), tmAdvertencia);
        return;
    }
    if (!QBol.Active())
        return;
    const QString porta = ObterPortaImpressora();
    if (porta.isEmpty())
        return; // the printer choice cancelled: nothing printed
    TAguarde aguarde(1);
    // Both guards are locals, so the early return below and an exception release them as well.
    TControlesDesabilitados carga{EditCar, bbCar};
    if (QTC.IsEmpty()) {
        MostrarMensagem(QStringLiteral("Não existem parcelas a serem impressas!"), tmAdvertencia);
        return;
    }
    const TBookmark posicao = QBol.GetBookmark();
    TControlesDesligados desligados(QBol);
    // With two layouts in QTC the operator is prompted twice and two outputs are opened, each
    // receiving the slips of its own tcban.
    for (QTC.First(); !QTC.Eof(); QTC.Next()) {
        MostrarMensagem(QStringLiteral("Coloque o Layout do \"%1\" na impressora e clique \"OK\"")
                            .arg(QTC[u"tcdes"].AsString()),
                        tmInformacao);
        // Each bank's run is its own: to "<Arquivo>" the file is written anew and opened again.
        TImpressaoTexto saida(porta, QStringLiteral("Boleto.txt"));
        saida.Preparar(SequenciaBoleto());
        // A false result ends the remaining layouts, but only after this output has been closed.
        const bool seguiu = ImprimirBoletos(saida, QBol, QStringLiteral("chk"), QTC[u"tcban"].AsInteger());
        saida.Fechar();
        if (!seguiu)
            break;
    }
    if (QBol.BookmarkValid(posicao))
        QBol.GotoBookmark(posicao);
}

void TFormImprBol::Listagem()
{
    btnListagem->setEnabled(false);
    // The destructor runs habilitar on every way out, so the button comes back only if QBol still
    // has rows.
    struct TVolta {
        TFormImprBol* t;
        ~TVolta() { t->habilitar(); }
    } volta{this};
    if (!QBol.Active() || QBol.IsEmpty()) {
        MostrarMensagem(QStringLiteral("Nestas condições não há o que ser impresso."), tmInformacao);
        return;
    }
    const QString data = LocalEDataImpressao(QStringLiteral("dd 'de' MMMM 'de' yyyy"));
    TControlesDesligados desligados(QBol);
    DMImpressao().ExecutarProjetoRave(QStringLiteral("ListBol.RAV"), {QStringLiteral("Data"), QStringLiteral("Qtde")},
                                      {data, QString::number(QBol.RecordCount())}, &QBol);
}

void TFormImprBol::Sair() { close(); }

void TFormImprBol::FormClose(TCloseAction& Action)
{
    QBol.Close();
    QTC.Close();
    TFormBase::FormClose(Action);
}

} // namespace tavoren
