/*
 * Lists the bank-slip titles that the screen's filters select, prints the marked ones and records
 * them as printed. The constructor builds the screen from its declaration and hooks the filter
 * controls to Selecionar, which turns Filtros into SQL and reopens QBolDoc. Imprimir works on that
 * open data set: it narrows it to the marked rows, hands it to the report and then passes the
 * collected keys to MarcarTitulosImpressos. The two share the flag m_imprimindo, so that no
 * reselection replaces the rows while the report reads them.
 */
#include "UnFrmRelBol.h"

#include "UnTelaImpressao.h"
#include "finance/services/UnTitulosImpressos.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/UnGridCustomizado.h"
#include "reports/UnDMImpressao.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

namespace tavoren {

// Each piece numbers its own values from :0 and carries them along, so a condition can be added or
// dropped without renumbering the rest. The inner joins drop a title without its collection type
// or debtor; a missing cli or mun row just leaves those columns empty.
TTrechoSQL SQLListagemBoletos(const TFiltrosListagemBoletos& f)
{
    TTrechoSQL s(QStringLiteral("select cast('X' as char(1)) as \"check\", doccod, docempparcod, docdvenc, docdlan, docnum, "
                                "docv, parcod, pardes, parcnpjcpf, cliruacob, clibaicob, clicepcob, mundes, munufsigla, "
                                "tcdes, parierg from doc join tc on doctccod = tccod and tctdoc = 'BO' join par on "
                                "docdevparcod = parcod left join cli on parcod = cliparcod left join mun on muncod = "
                                "climuncodcob where docempparcod = :0 and docsta = 'LA'"),
                 {f.Empresa});
    if (!f.QualquerData)
        s += TTrechoSQL(QStringLiteral(" and cast(docdvenc as date) between :0 and :1"), {f.Inicio, f.Fim});
    if (f.Devedor > 0)
        s += TTrechoSQL(QStringLiteral(" and docdevparcod = :0"), {f.Devedor});
    if (f.Carga > 0)
        s += TTrechoSQL(QStringLiteral(" and doccarcod = :0"), {f.Carga});
    // A null docimpresso counts as not printed; without the coalesce the comparison with null
    // would drop those titles from both lists.
    s += f.Impressos ? QStringLiteral(" and docimpresso = 'S'") : QStringLiteral(" and coalesce(docimpresso, 'N') <> 'S'");
    s += QStringLiteral(" order by pardes, docdvenc, doccod");
    return s;
}

TFrmRelBol::TFrmRelBol(QWidget* parent) : TFormBase(parent), DsBolDoc(&QBolDoc, false)
{
    DefinirAjuda(this, 86);
    QBolDoc.Name = QStringLiteral("QBolDoc");
    QBolDoc.SetCachedUpdates(true);
    // Stops a new row from being added through the grid: the rows come from the select alone.
    QBolDoc.BeforeInsert = [](TDataSet&) { Abort(); };
    QBolDoc.AfterOpen = [](TDataSet& d) {
        d[u"docv"].SetDisplayFormat(QStringLiteral("#,##0.00"));
        for (const char* c : {"docdvenc", "docdlan"})
            d[QString::fromLatin1(c)].SetDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    };
    Componentes.Construir(AreaCliente(), DeclaracaoFrmRelBol(), {{"bol", &DsBolDoc}});
    // 4 is the place of the "check" column in the grid declaration, counted from 0; moving that
    // column there means changing this number.
    m_marcas = MarcasDocumentos(DBGridBol, 4);
    ComboImpresso->setCurrentIndex(1);
    const QDate hoje = ObterDataHoraServidor().date();
    Dti->setDate(hoje);
    Dtf->setDate(hoje);
    // Connected after the two setDate calls above, so filling in today's date does not run a
    // selection.
    for (QDateEdit* d : {Dti, Dtf})
        connect(d, &QDateEdit::dateChanged, this, [this] { Selecionar(); });
    // Leaving the load or the debtor (after the lookup checked it), or choosing one from its list, rebuilds.
    for (QLineEdit* e : {EditCar, EditDev}) {
        TEventosControle* ev = TEventosControle::De(e);
        // The capture copies the earlier handler before the assignment replaces it, so the
        // lookup's own check still runs, and runs first.
        ev->OnExit = [this, anterior = ev->OnExit](QWidget* w) {
            if (anterior)
                anterior(w);
            Selecionar();
        };
    }
    for (const char* b : {"bbCar", "bbDev"})
        if (auto* botao = Componentes.Controle<QAbstractButton>(QString::fromLatin1(b)))
            connect(botao, &QAbstractButton::clicked, this, [this] { Selecionar(); });
    btnImprimir->setEnabled(false);
}

TFiltrosListagemBoletos TFrmRelBol::Filtros() const
{
    TFiltrosListagemBoletos f;
    f.Empresa = Sessao().Empresa;
    f.Carga = CodigoDigitado(EditCar);
    f.Devedor = CodigoDigitado(EditDev);
    f.QualquerData = CheckQualquerData->isChecked();
    f.Inicio = Dti->date();
    f.Fim = Dtf->date();
    f.Impressos = ComboImpresso->currentIndex() == 0;
    return f;
}

void TFrmRelBol::Selecionar()
{
    // A field left while the listing runs (its wait window takes the focus) does not pull the list from under it.
    if (m_imprimindo)
        return;
    const TTrechoSQL s = SQLListagemBoletos(Filtros());
    QBolDoc.Close();
    QBolDoc.SetSQL(s.Texto);
    QBolDoc.Open(s.Parametros());
    StatusBar1->DefinirTextoPainel(0, QStringLiteral("Qtde de Boletos: ") + QString::number(QBolDoc.RecordCount()));
    btnImprimir->setEnabled(!QBolDoc.IsEmpty());
}

void TFrmRelBol::Imprimir()
{
    if (!QBolDoc.Active())
        return;
    btnImprimir->setEnabled(false);
    m_imprimindo = true;
    // Undoes the printing state on every way out, the early return and an exception included; the
    // button comes back only if there are rows to print.
    struct TVolta {
        TFrmRelBol* t;
        ~TVolta()
        {
            t->m_imprimindo = false;
            t->QBolDoc.SetFiltered(false);
            t->btnImprimir->setEnabled(t->QBolDoc.Active() && !t->QBolDoc.IsEmpty());
        }
    } volta{this};
    // The filter stays on until volta goes out of scope: the report is given QBolDoc itself, so
    // the rows it lists are the ones counted in titulos.
    QBolDoc.SetFilter(QStringLiteral("check = 'X'"));
    QBolDoc.SetFiltered(true);
    QList<std::pair<int, int>> titulos;
    for (QBolDoc.First(); !QBolDoc.Eof(); QBolDoc.Next())
        titulos.append({QBolDoc[u"doccod"].AsInteger(), QBolDoc[u"docempparcod"].AsInteger()});
    if (titulos.isEmpty()) {
        MostrarMensagem(QStringLiteral("Nestas condições não há o que ser impresso."), tmInformacao);
        return;
    }
    const QString data = LocalEDataImpressao(QStringLiteral("dd 'de' MMMM 'de' yyyy"));
    DMImpressao().ExecutarProjetoRave(QStringLiteral("ListBolDoc.RAV"), {QStringLiteral("Data"), QStringLiteral("Qtde")},
                                      {data, QString::number(titulos.size())}, &QBolDoc);
    // Only a listing that was made marks its titles, all together.
    MarcarTitulosImpressos(titulos);
}

void TFrmRelBol::Sair() { close(); }

void TFrmRelBol::FormClose(TCloseAction& Action)
{
    QBolDoc.Close();
    TFormBase::FormClose(Action);
}

} // namespace tavoren
