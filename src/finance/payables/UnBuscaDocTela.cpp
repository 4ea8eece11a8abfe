// The document search dialog: every component, its caption and place. The behaviour is in UnBuscaDoc.cpp; how to
// read this: docs/screens.md.

#include "UnBuscaDoc.h"
#include "framework/search/CatalogoLookups.h"

namespace tavoren {

namespace {

using F = TFormBuscaDoc;

// Takes the party lookup as its parameter because that is the only difference between the supplier
// and the client dialog; the rest of the layout is shared. The component names are also keys: the
// form fetches EditParDesAb, EditTcDes and sbTC by these texts.
std::vector<TItem> Itens(const TLookup& parceiro)
{
    // Em ties a component to a member pointer of the form, which Filtros later reads. The order of
    // the combo entries is part of the logic: position 0 of CBDataAb selects docdlan and position
    // 1 docdvenc, and the position in ComboBoxSit picks the status condition of the statement.
    return {
        Tela("FormBuscaDoc", "Busca de Documentos").Dimensoes(760, 300).Margens(4),
        Painel("PanelBarra"),
          Botao("tbSelecionar", "Selecionar").LarguraMinima(70).AoClicar(&F::tbSelecionarClick),
          Botao("tbAjuda", "A&juda").LarguraMinima(70),
          Botao("tbSair", "&Sair").LarguraMinima(70).AoClicar(&F::tbSairClick),
          Espaco(),
        Fim(), Linha(),
        Grupo("GroupBoxFiltro", "Filtro"),
          Edit("EditParCodAb", "Parceiro").LarguraMaxima(80).Em(&F::EditParCodAb)
              .Lookup(parceiro, "sbParAb", {{"EditParDesAb", 3}, {"EditParDesAbFan", 2}}),
          Linha(),
          Edit("EditTCCod", "Cobrança").LarguraMaxima(80).Em(&F::EditTCCod)
              .Lookup(Lookups::TipoCobrancaBaixa, "sbTC", {{"EditTcDes", 3}}),
          Linha(),
          Edit("EditDocAb", "Doc/Cheque").LarguraMaxima(120).Em(&F::EditDocAb),
          Edit("EditNFAb", "N.Fiscal").LarguraMaxima(100).Em(&F::EditNFAb),
          Edit("EditNNAb", "N.Número").LarguraMaxima(120).Em(&F::EditNNAb),
          Edit("EditValorAb", "Valor").LarguraMaxima(100).Em(&F::EditValorAb),
          Linha(),
          Combo("ComboBoxSit", "", "Situação")
              .Itens({QStringLiteral("Todos os Títulos"), QStringLiteral("Aguardando Baixa"),
                      QStringLiteral("Aguardando Compensação")})
              .Em(&F::ComboBoxSit),
          Combo("CBDataAb", "", "Data").Itens({QStringLiteral("D.Lanc"), QStringLiteral("D.Venc")}).Em(&F::CBDataAb),
          SeletorData("DTP1Ab").Em(&F::DTP1Ab), Rotulo("LabelA", "a"), SeletorData("DTP2Ab").Em(&F::DTP2Ab),
          Check("CBQData", "", "Qualquer Data").Em(&F::CBQData),
          Espaco(),
        Fim(), Linha(),
        Esticar(),
    };
}

} // namespace

// The reference returned stays valid for the rest of the program, so the form may build from it
// without a copy.
const TDeclaracaoTela& DeclaracaoFormBuscaDoc(bool Pagar)
{
    // Both declarations are built together on the first call, whichever one is asked for, and
    // reused by later dialogs.
    static const TDeclaracaoTela fornecedor(Itens(Lookups::Fornecedor)), cliente(Itens(Lookups::ClienteFantasia));
    return Pagar ? fornecedor : cliente;
}

} // namespace tavoren
