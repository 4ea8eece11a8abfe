/*
 * Builds the shared party lines as one flat list of items. Fixed address fields come first, then
 * the telephone, internet and identity groups are moved in, with the options of TLinhasParceiro
 * deciding which optional fields stay.
 */
#include "LinhasParceiro.h"

#include "framework/crud/UnFormCadastroParceiro.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/AjustesCadastro.h"

namespace tavoren {

std::vector<TItem> LinhasParceiro(const TLinhasParceiro& Linhas)
{
    std::vector<TItem> l{
        Campo("DBEditParCNPJCPF", "parcnpjcpf", Linhas.Documento).Fonte("par").Colunas(2),
        Linha(),
        Campo("DBEditParDes", "pardes", "Nome").Fonte("par").Colunas(5),
        Linha(),
        Campo("DBEditParRua", "parrua", "Endereço").Fonte("par").Colunas(3),
        Campo("DBEditParBai", "parbai", "Bairro").Fonte("par"),
        Linha(),
        Campo("DBEditParMunCod", "parmuncod", "Município").Fonte("par")
            .Lookup(Lookups::Municipio, "bbCidade", {{"EditMunDes", 2}, {"EditMunUf"}}).MarcaBotoes("edicao"),
        Campo("DBEditParCEP", "parcep", "CEP").Fonte("par"),
        Linha(),
    };
    // front() is the document field, so that field has to stay first in the list above.
    if (Linhas.DocumentoDigitos)
        l.front().Ajuste(SoDigitos);
    for (TItem& i : TelefonesParceiro())
        l.push_back(std::move(i));
    for (TItem& i : InternetParceiro(3))
        if (Linhas.Site || i.NomeCampo() != QLatin1String("parwww"))
            l.push_back(std::move(i));
    if (Linhas.Situacao) {
        l.push_back(Opcoes("DBRGSituacao", "parsit", "Situação").Fonte("par").Colunas(2)
                        .Itens({"Ativo", "Inativo"}, {"A", "I"}));
        l.push_back(Linha());
    }
    for (TItem& i : GrupoRGParceiro(6))
        l.push_back(std::move(i));
    // Runs after the groups are joined, so a name in Obrigatorios also reaches their fields; a
    // name that matches no item has no effect.
    for (TItem& i : l)
        if (Linhas.Obrigatorios.contains(i.NomeCampo()))
            i.Obrigatorio();
    return l;
}

} // namespace tavoren
