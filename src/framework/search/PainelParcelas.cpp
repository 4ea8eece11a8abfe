/*
 * Declares the installment edits and grid, then binds them to a query through a TPainelGRID. The
 * two functions meet only by control name: ItensParcelas gives the edits fixed names, and once the
 * screen is built LigarPainelParcelas looks up those same names. Both must receive the same grid
 * name and columns.
 */
#include "PainelParcelas.h"

#include "CatalogoLookups.h"
#include "UnPainelGRID.h"
#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosTeclado.h"

#include <QLineEdit>

namespace tavoren {

std::vector<TItem> ItensParcelas(const char* Grupo, const char* Marca, const char* Grade, const char* Fonte,
                                 const TColunasParcela& c)
{
    std::vector<TItem> itens;
    // A null Grupo leaves out both the group box and the Fim that closes it; the two tests must
    // stay paired. The qualified call is needed because the parameter hides the function of the
    // same name.
    if (Grupo)
        itens.push_back(tavoren::Grupo(Grupo, "Parcela").Colunas(8));
    itens.push_back(Edit("EditParcela", "Parcela").LarguraMaxima(60).Marca(Marca));
    itens.push_back(Edit("EditTCParc", "Cobrança").LarguraMaxima(70).Marca(Marca)
                        .Lookup(Lookups::TipoCobranca, "bbTCParc", {{"EditTCParcDes", 2}}).MarcaBotoes(Marca));
    itens.push_back(Edit("EditValorParc", "Valor").Dinheiro().LarguraMaxima(100).Marca(Marca));
    itens.push_back(Edit("EditVencimento", "Vencimento").LarguraMaxima(100).Marca(Marca));
    if (Grupo)
        itens.push_back(Fim());
    itens.push_back(Linha());
    // The description column is fixed as tcdes, so the query has to supply that field whatever the
    // other column names are.
    itens.push_back(tavoren::Grade(Grade, Fonte,
                                   {{c.Numero, "Parcela", 60}, {c.Cobranca, "Cobrança", 70}, {"tcdes", "Descrição", 200},
                                    {c.Valor, "Valor", 100}, {c.Vencimento, "Vencimento", 100}})
                        .Colunas(8).Esticada().SomenteLeitura());
    return itens;
}

std::unique_ptr<TPainelGRID> LigarPainelParcelas(const TConstrutorTela& Componentes, const char* Grade,
                                                 TQuery& p, const TColunasParcela& c, std::function<bool()> Editando)
{
    const auto edit = [&Componentes](const char* nome) { return Componentes.Controle<QLineEdit>(QLatin1String(nome)); };
    auto* grade = Componentes.Controle<TDBGrid>(QLatin1String(Grade));
    auto painel = std::make_unique<TPainelGRID>(grade);
    // The handlers keep this raw pointer because the owning pointer goes to the caller. The
    // returned panel and the query must therefore outlive the events of these controls.
    TPainelGRID* pn = painel.get();
    painel->AdicionarCampo(&p[c.Numero], edit("EditParcela"), 0);
    painel->AdicionarCampo(&p[c.Cobranca], edit("EditTCParc"), 1);
    painel->AdicionarCampo(&p[u"tcdes"], edit("EditTCParcDes"), 1);
    QLineEdit* valor = edit("EditValorParc");
    painel->AdicionarCampo(&p[c.Valor], valor, 1);
    painel->AdicionarCampo(&p[c.Vencimento], edit("EditVencimento"), 2);
    TEventosControle::De(edit("EditVencimento"))->OnKeyPress = [pn](QWidget*, QChar& k) {
        if (k == QChar(13)) {
            // The key is cleared before the row is written, so Enter is not handled again as an
            // ordinary key.
            k = QChar();
            pn->GravarLinha();
        }
    };
    TEventosControle::De(valor)->OnKeyPress = [valor](QWidget*, QChar& k) { FiltrarTeclaDecimal(k, valor->text()); };
    grade->OnDblClick = [pn, &p, Editando = std::move(Editando)](TDBGrid&) {
        // Nothing happens outside editing or when there is no installment to act on.
        if (!Editando() || p.IsEmpty())
            return;
        pn->CarregarChavesDaLinha();
        pn->TratarRegistroExistente();
    };
    return painel;
}

} // namespace tavoren
