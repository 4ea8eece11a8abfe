#include "UnFormCRUD.h"

#include <QVBoxLayout>

namespace tavoren {

TFormCRUD::TFormCRUD(QWidget* parent)
    : TFormCRUDDataSet(parent)
{
    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    auto botao = [this](const char* nome, const QString& texto, const QString& dica) {
        auto* b = new QToolButton(ToolBar1);
        b->setObjectName(QLatin1String(nome));
        b->setText(texto);
        b->setToolTip(dica);
        b->setFocusPolicy(Qt::NoFocus);
        ToolBar1->addWidget(b);
        return b;
    };
    tbNovo = botao("tbNovo", QStringLiteral("&Novo"), QStringLiteral("Insere novo registro"));
    tbAlterar = botao("tbAlterar", QStringLiteral("&Alterar"), QStringLiteral("Altera dados do registro"));
    tbGravar = botao("tbGravar", QStringLiteral("&Gravar"), QStringLiteral("Grava as alterações"));
    tbExcluir = botao("tbExcluir", QStringLiteral("&Excluir"), QStringLiteral("Exclui registro"));
    ToolBar1->addSeparator();
    tbBuscar = botao("tbBuscar", QStringLiteral("&Buscar"), QStringLiteral("Busca registro"));
    tbImprimir = botao("tbImprimir", QStringLiteral("&Imprimir"), QString());
    tbListagem = botao("tbListagem", QStringLiteral("&Listar"), QString());
    tbCopiar = botao("tbCopiar", QStringLiteral("&Copiar"), QStringLiteral("Copia dados do registro"));
    ToolBar1->addSeparator();
    tbAjuda = botao("tbAjuda", QStringLiteral("A&juda"), QStringLiteral("Conteúdo de Ajudas"));
    tbSair = botao("tbSair", QStringLiteral("&Sair"), QStringLiteral("Retorna"));
    if (auto* l = qobject_cast<QVBoxLayout*>(layout()))
        l->insertWidget(0, ToolBar1);
    connect(tbAjuda, &QToolButton::clicked, this, &TFormCRUD::tbAjudaClick);
    connect(tbSair, &QToolButton::clicked, this, &TFormCRUD::tbSairClick);
}

} // namespace tavoren
