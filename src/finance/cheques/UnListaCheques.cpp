/*
 * Gives the cheque and protest screens their common filter, grid and save helpers, as free
 * functions that keep no state. A screen puts FiltroTitulos into its declaration, builds it, and
 * then gets the controls back by name through ControlesFiltro; what is typed there becomes bound
 * SQL conditions in FiltrosTitulos. After a query MostrarLista adapts the grid and the save button
 * to the result, and CamposAlterados tells a save which columns differ from what was read.
 */
#include "UnListaCheques.h"

#include "framework/data/DataSet.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/FormL.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/UnGridCustomizado.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

namespace tavoren {

// " 45 " gives 45; "12a", an empty edit or a number too big for int gives 0. A negative number
// comes back as typed, so FiltrosTitulos tests for > 0.
int CodigoFiltro(const QLineEdit* Edit)
{
    bool ok = false;
    const int c = Edit->text().trimmed().toInt(&ok);
    return ok ? c : 0;
}

QList<std::pair<QString, QVariant>> CamposAlterados(TDataSet& Lista, std::initializer_list<const char*> Campos)
{
    QList<std::pair<QString, QVariant>> alterados;
    for (const char* nome : Campos) {
        const TField& f = Lista[QString::fromLatin1(nome)];
        // Null is compared on its own because a null and an empty text both turn into "" and would
        // look equal. Otherwise the values are compared as text.
        if (f.IsNull() != f.OldValue().isNull() || f.Value().toString() != f.OldValue().toString())
            alterados.append({f.FieldName(), f.Value()});
    }
    return alterados;
}

// Each condition starts with " and ", so the statement it is added to must already have a where
// with a condition. Each fragment counts its own value from :0 and relies on TTrechoSQL to join
// them.
TTrechoSQL FiltrosTitulos(const QLineEdit* Cobranca, const QLineEdit* Devedor, const QLineEdit* Documento,
                          const QLineEdit* NotaFiscal)
{
    TTrechoSQL s;
    if (const int tc = CodigoFiltro(Cobranca); tc > 0)
        s += TTrechoSQL(QStringLiteral(" and d.doctccod = :0"), {tc});
    if (const int dev = CodigoFiltro(Devedor); dev > 0)
        s += TTrechoSQL(QStringLiteral(" and d.docdevparcod = :0"), {dev});
    if (const QString doc = Documento->text().trimmed(); !doc.isEmpty())
        s += TTrechoSQL(QStringLiteral(" and d.docnum like :0"), {PadraoContendo(doc)});
    // The cast lets like search inside the number: 23 finds invoice 1234.
    if (const QString nf = NotaFiscal->text().trimmed(); !nf.isEmpty())
        s += TTrechoSQL(QStringLiteral(" and cast(d.doc_notafiscal as varchar(254)) like :0"), {PadraoContendo(nf)});
    return s;
}

TGridCustomizado* MarcasDocumentos(TDBGrid* Grade)
{
    auto* marcas = new TGridCustomizado(Grade);
    marcas->DefinirColunaMarcacao(Grade->Columns(0));
    marcas->TituloBusca = QStringLiteral("Busca de Documentos");
    marcas->MensagemNaoEncontrado = QStringLiteral("Documento não encontrado.");
    marcas->PerguntarPeloTitulo = true;
    return marcas;
}

void MostrarLista(TDataSet& Lista, TDBGrid& Grade, QWidget* Gravar)
{
    // Item selection lets the user step into single cells to type; with no rows there is nothing
    // to edit, so read only and whole-row selection go together.
    const bool vazio = Lista.IsEmpty();
    Gravar->setEnabled(!vazio);
    Grade.SetReadOnly(vazio);
    Grade.setSelectionBehavior(vazio ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    Grade.Columns(0)->SetTitleCaption(QStringLiteral(" "));
}

void GravarAvisando(const std::function<void()>& Gravar)
{
    // EAbort is caught first so that an abandoned save does not reach the warning below. What is
    // not a std::exception goes on to the caller.
    try {
        Gravar();
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

std::vector<TItem> FiltroTitulos(const char* Devedor, std::initializer_list<TItem> FimLinha)
{
    std::vector<TItem> itens{
        Grupo("GroupBoxFiltro", "Filtro"),
          Combo("ComboData", "", "Vencimento")
              .Itens({QStringLiteral("Dt. Lançamento"), QStringLiteral("Dt. Vencimento")}),
          SeletorData("DTPVenc1"), Rotulo("LabelA", "a"), SeletorData("DTPVenc2"),
          Check("CheckQData", "", "Qualquer Data").Colunas(2),
          Edit("EditDoc", "Documento").LarguraMaxima(120),
          Edit("EditNF", "Nota Fiscal").LarguraMaxima(100),
          Espaco(),
          Linha(),
          Edit("EditTCCod", "Tipo de cobrança").Tamanho(3).LarguraMaxima(80)
              .Lookup(Lookups::TipoCobranca, "bbTC", {{"EditTCDes", 3}}),
          Edit("EditDev", Devedor).LarguraMaxima(80).Lookup(Lookups::ParceiroDocumento, "bbDev", {{"EditDevDes", 3}})};
    // The caller's items land right after the debtor, in the same row, before the spacer and the
    // Fim that closes the group.
    itens.insert(itens.end(), FimLinha.begin(), FimLinha.end());
    itens.push_back(Espaco());
    itens.push_back(Fim());
    return itens;
}

// Call it after Construir, because the controls do not exist until then. The pointers returned own
// nothing.
TControlesFiltro ControlesFiltro(TConstrutorTela& Componentes)
{
    TControlesFiltro c;
    c.ComboData = Componentes.Controle<QComboBox>(QStringLiteral("ComboData"));
    c.DTPVenc1 = Componentes.Controle<QDateEdit>(QStringLiteral("DTPVenc1"));
    c.DTPVenc2 = Componentes.Controle<QDateEdit>(QStringLiteral("DTPVenc2"));
    c.CheckQData = Componentes.Controle<QCheckBox>(QStringLiteral("CheckQData"));
    c.EditDoc = Componentes.Controle<QLineEdit>(QStringLiteral("EditDoc"));
    c.EditNF = Componentes.Controle<QLineEdit>(QStringLiteral("EditNF"));
    c.EditTCCod = Componentes.Controle<QLineEdit>(QStringLiteral("EditTCCod"));
    c.EditDev = Componentes.Controle<QLineEdit>(QStringLiteral("EditDev"));
    return c;
}

// Extra columns go at the end, so the mark column stays at 0, where MarcasDocumentos expects it.
std::vector<TColunaGrade> ColunasCheque(std::initializer_list<TColunaGrade> Depois)
{
    std::vector<TColunaGrade> colunas{
        {"check", " ", 20}, {"doctipo", "Tipo", 40}, {"docdlan", "Dt.Emissão", 80}, {"docdvenc", "Dt.Venc", 80},
        {"pardes", "Parceiro", 200}, {"cob", "Cob", 40}, {"doc_notafiscal", "N.Fiscal", 80},
        {"docv", "Valor", 80, ColunaDinheiro}, {"docdescb", "Desc.B", 70, ColunaDinheiro},
        {"docjurosb", "Juros.B", 70, ColunaDinheiro}, {"valor_pag", "Valor.Pag", 80, ColunaDinheiro},
        {"docdpag", "Dt.Pag", 80}, {"dias_atraso", "Dias.Atraso", 70}, {"docnum", "Doc/Cheque", 90},
        {"docbancod", "Cod.Banco", 60}, {"banco", "Banco", 140}, {"docag", "Agência", 60}, {"doccc", "C.Corr", 80},
        {"doc_conta_id", "Cod.Conta", 60}, {"conta", "Conta", 160}, {"doctccod", "Cod.Cob", 55},
        {"cobranca", "Cobrança", 120}};
    colunas.insert(colunas.end(), Depois.begin(), Depois.end());
    return colunas;
}

} // namespace tavoren
