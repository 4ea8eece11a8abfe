#include "UnFormCRUD.h"

#include "ConstrutorTela.h"

#include <QVBoxLayout>

namespace tavoren {

TFormCRUD::TFormCRUD(QWidget* parent)
    : TFormCRUDDataSet(parent)
{
    using F = TFormCRUD;
    static const TDeclaracaoTela barra{
        Tela("", "").Margens(0),
        Botao("tbNovo", "&Novo").Dica("Insere novo registro").Em(&F::tbNovo),
        Botao("tbAlterar", "&Alterar").Dica("Altera dados do registro").Em(&F::tbAlterar),
        Botao("tbGravar", "&Gravar").Dica("Grava as alterações").Em(&F::tbGravar),
        Botao("tbExcluir", "&Excluir").Dica("Exclui registro").Em(&F::tbExcluir),
        Botao("tbBuscar", "&Buscar").Dica("Busca registro").Em(&F::tbBuscar),
        Botao("tbImprimir", "&Imprimir").Em(&F::tbImprimir),
        Botao("tbListagem", "&Listar").Em(&F::tbListagem),
        Botao("tbCopiar", "&Copiar").Dica("Copia dados do registro").Em(&F::tbCopiar),
        Botao("tbAjuda", "A&juda").Dica("Conteúdo de Ajudas").AoClicar(&F::tbAjudaClick).Em(&F::tbAjuda),
        Botao("tbSair", "&Sair").Dica("Retorna").AoClicar(&F::tbSairClick).Em(&F::tbSair),
        Espaco(),
    };
    // The toolbar stands above the screen's own area.
    ToolBar1 = new QWidget(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    TConstrutorTela(this).Construir(ToolBar1, barra);
    if (auto* l = qobject_cast<QVBoxLayout*>(layout()))
        l->insertWidget(0, ToolBar1);
}

} // namespace tavoren
