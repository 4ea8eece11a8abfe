// The blind check analysis screen in screen order; the behaviour is in UnFormConfCega.cpp.

#include "UnFormConfCega.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>

namespace tavoren {

// Containers open until their matching Fim(), so the flat list nests: the two Pagina entries lie
// inside Abas, and GroupBoxItens lies inside the first page. Em() gives the member that receives
// the created control; tbSair and the plain groups have none, so code can't reach them through a
// field. EditVolume is the one edit here not declared SomenteLeitura, because its text is typed
// for the release.
const TDeclaracaoTela& DeclaracaoFormConfCega()
{
    using F = TFormConfCega;
    // A function-local static is built once, on the first call, and is thread-safe. It holds
    // pointers to members and not to objects, so one declaration serves every instance of the
    // form.
    static const TDeclaracaoTela t{
        Tela("FormConfCega", "Análise de Conferência Cega").Dimensoes(1000, 680).Margens(4),
        Faixa("PanelTitulo", "ANÁLISE DE CONFERÊNCIA CEGA [v15.04.09.02]"),
        Linha(),
        Painel("PanelBarra"),
          Botao("tbBuscar", "&Buscar").LarguraMinima(70).AoClicar(&F::tbBuscarClick).Em(&F::tbBuscar),
          Botao("tbLiberar", "Liberar").LarguraMinima(70).AoClicar(&F::tbLiberarClick).Em(&F::tbLiberar),
          Botao("tbAjuda", "A&juda").LarguraMinima(70).Em(&F::tbAjuda),
          Botao("tbSair", "&Sair").LarguraMinima(70).AoClicar(&F::tbSairClick),
          Espaco(),
        Fim(),
        Linha(),
        Grupo("GroupBoxDocumento", "Documento"),
          Edit("EditDocumento", "Código").SomenteLeitura().LarguraMaxima(90).Em(&F::EditDocumento),
          Edit("EditDocData", "Data").SomenteLeitura().Em(&F::EditDocData),
          Edit("EditDocValor", "Valor").SomenteLeitura().Dinheiro().Em(&F::EditDocValor),
          Edit("EditDocSta", "Status").SomenteLeitura().Em(&F::EditDocSta),
          Edit("EditVolume", "Volume").LarguraMaxima(70).Em(&F::EditVolume),
        Fim(),
        Linha(),
        Grupo("GroupBoxConferencia", "Conferência"),
          Edit("EditCodigo", " Código => ").SomenteLeitura().LarguraMaxima(90).Em(&F::EditCodigo),
          Edit("EditData", "Data").SomenteLeitura().Em(&F::EditData),
          Edit("EditStatus", "Status").SomenteLeitura().LarguraMaxima(50).Em(&F::EditStatus),
          Edit("EditFuncionario", "Funcionário").SomenteLeitura().Colunas(2).Em(&F::EditFuncionario),
        Fim(),
        Linha(),
        Abas("PageControl").Esticada().Em(&F::PageControl),
          Pagina("TabConferencia", "Conferência"),
            Controle<QTableWidget>("GridProdutos").Esticada().Em(&F::GridProdutos),
            Linha(),
            Grupo("GroupBoxItens", "Itens"),
              Controle<QTableWidget>("GridItens").Em(&F::GridItens),
            Fim(),
          Fim(),
          Pagina("TabVolumes", "Volumes"),
            Controle<QTableWidget>("GridVolumes").Esticada().Em(&F::GridVolumes),
          Fim(),
        Fim(),
    };
    // The reference stays valid until the program ends, so a caller may keep it without copying.
    return t;
}

} // namespace tavoren
