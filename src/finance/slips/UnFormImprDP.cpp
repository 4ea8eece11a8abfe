/*
 * Selects duplicatas into QDP and prints the marked ones by one of two routes. Selecionar builds
 * the query from the filters and reopens QDP; Imprimir then reads the "chk" marks and the chosen
 * layout. The inkjet layout goes straight to its own routine, while the others ask for a printer
 * port and write text. FormShow reads back the layout number that a text print stored, so the
 * order of the layout list is part of the stored data.
 */
#include "UnFormImprDP.h"

#include "framework/data/EventosTexto.h"

#include "UnTelaImpressao.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/routines/ImpressaoTexto.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/FormAguarde.h"
#include "framework/widgets/UnGridCustomizado.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

namespace tavoren {

TFormImprDP::TFormImprDP(QWidget* parent) : TFormBase(parent), DsDP(&QDP, false)
{
    DefinirAjuda(this, 86);
    QDP.Name = QStringLiteral("QDP");
    // The marks live in the list only.
    QDP.SetCachedUpdates(true);
    QDP.BeforeInsert = [](TDataSet&) { Abort(); };
    // Every column of the selection, and the amount in words the prints read.
    QDP.SetFieldDefs({TFieldDef("valorEmtexto").Calculated(TFieldType::ftString, 254)});
    // The amount in words is worked out from "valor" on each calculation, so it is not a column
    // the query has to supply.
    QDP.OnCalcFields = [](TDataSet& d) {
        d[u"valorEmtexto"].SetAsString(EscreverPorExtenso(true, d[u"valor"].AsFloat()));
    };
    QDP.AfterOpen = [](TDataSet& d) {
        d[u"valor"].SetDisplayFormat(QStringLiteral("#,##0.00"));
        for (const char* c : {"dvenc", "dlan"})
            d[QString::fromLatin1(c)].SetDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    };
    // Binds the control pointers, which are null until now; the defaults below depend on it.
    Componentes.Construir(AreaCliente(), DeclaracaoFormImprDP(), {{"dp", &DsDP}});
    bbCar = Componentes.Controle<QAbstractButton>(QStringLiteral("bbCar"));
    m_marcas = MarcasDocumentos(DBGridDP, 0);
    ChkCob->setChecked(true);
    cbEf->setCurrentIndex(0);
    CBOrd->setCurrentIndex(0);
    habilitar();
}

void TFormImprDP::FormShow()
{
    TFormBase::FormShow();
    const int layout = AbrirConsultaValor(QStringLiteral("select conflayduplicata from conf where confempparcod = :0"),
                                          Sessao().Empresa)
                           .toInt();
    // A number outside the list falls back to the first layout: with three entries, 2 is kept
    // while 3 or -1 becomes 0. A missing value converts to 0 as well.
    ComboLay->setCurrentIndex(layout >= 0 && layout < ComboLay->count() ? layout : 0);
    const QDate hoje = ObterDataHoraServidor().date();
    Dti->setDate(hoje);
    Dtf->setDate(hoje);
}

TFiltrosDuplicata TFormImprDP::Filtros() const
{
    TFiltrosDuplicata f;
    f.Empresa = Sessao().Empresa;
    // Only index 1, "Não Efetivados", asks for installments; any other index means titles.
    f.Efetivados = cbEf->currentIndex() != 1;
    f.Carga = CodigoDigitado(EditCar);
    f.Cliente = CodigoDigitado(Editpar);
    f.Operacao = CodigoDigitado(EditOpnfCod);
    f.Numero = Editnfnum->text();
    f.Serie = EditSerie->text();
    f.ApenasDuplicata = ChkCob->isChecked();
    f.QualquerData = CheckQData->isChecked();
    f.Data = ComboData->currentIndex();
    f.Inicio = Dti->date();
    f.Fim = Dtf->date();
    f.Ordem = CBOrd->currentIndex();
    f.Crescente = CBCresc->isChecked();
    return f;
}

void TFormImprDP::habilitar() { btnImprimir->setEnabled(QDP.Active() && !QDP.IsEmpty()); }

// Unlike a selection that marks its rows in a loop, this one leaves "chk" as the query returns it.
void TFormImprDP::Selecionar()
{
    const TTrechoSQL s = SQLSelecaoDuplicatas(Filtros());
    QDP.Close();
    QDP.SetSQL(s.Texto);
    QDP.Open(s.Parametros());
    habilitar();
}

void TFormImprDP::Imprimir()
{
    // Without a marked row the method ends silently, before any printer question.
    if (LinhasMarcadas(QDP, QStringLiteral("chk")) == 0)
        return;
    const int layout = ComboLay->currentIndex();
    const TBookmark posicao = QDP.GetBookmark();
    TControlesDesligados desligados(QDP);
    // This route asks for no port and leaves the stored layout untouched.
    if (layout == kLayoutDuplicataJatoTinta) {
        ImprimirDuplicatasJatoTinta(QDP, QStringLiteral("chk"));
    } else {
        const QString porta = ObterPortaImpressora();
        if (porta.isEmpty())
            return; // the printer choice cancelled: nothing printed, nothing stored
        {
            // The block closes the output and releases the load field before the configuration is
            // written. An exception in here skips the update.
            TAguarde aguarde(1);
            TControlesDesabilitados carga{EditCar, bbCar};
            TImpressaoTexto saida(porta, QStringLiteral("Duplicata.txt"));
            ImprimirDuplicatas(saida, QDP, layout, QStringLiteral("chk"));
            saida.Fechar();
        }
        // Only a print that went through keeps its layout for the next time.
        ExecutarComando(QStringLiteral("update conf set conflayduplicata = :0 where confempparcod = :1"),
                        QVariantList{layout, Sessao().Empresa});
    }
    if (QDP.BookmarkValid(posicao))
        QDP.GotoBookmark(posicao);
}

void TFormImprDP::Sair() { close(); }

void TFormImprDP::FormClose(TCloseAction& Action)
{
    QDP.Close();
    TFormBase::FormClose(Action);
}

} // namespace tavoren
