#pragma once
// The CRUD screen with its toolbar: tbNovo, tbAlterar, tbGravar, tbExcluir, tbBuscar, tbImprimir, tbListagem,
// tbCopiar, tbAjuda and tbSair. Only tbAjuda and tbSair are wired here; each screen wires the others.

#include "UnCRUDDataSet.h"

#include <QToolButton>

#include <exception>
#include <functional>

namespace tavoren {

class TFormCRUD : public TFormCRUDDataSet {
    Q_OBJECT
public:
    explicit TFormCRUD(QWidget* parent = nullptr);

    // A further button of the screen's own, before tbSair (the screen wires it). `Textos`: its captions, the first
    // shown; it is as wide as the longest, so that a changed caption is never cut.
    QToolButton* AdicionarBotao(const QString& Nome, const QStringList& Textos);

    // "&Gravar" of a register on its controller, while the main dataset edits: `Antes` (the focused code edit's
    // check), then TControleCRUD::Gravar. A field refused is shown on it; any other failure puts the record back in
    // edit as typed, to be saved again, and is shown as `Mensagem` words it (a warning), or by the application's
    // handler without one.
    void GravarPeloControle(const std::function<void()>& Antes = {},
                            const std::function<QString(const std::exception&)>& Mensagem = {});

    QWidget* ToolBar1 = nullptr;
    QToolButton *tbNovo = nullptr, *tbAlterar = nullptr, *tbGravar = nullptr, *tbExcluir = nullptr, *tbBuscar = nullptr,
                *tbImprimir = nullptr, *tbListagem = nullptr, *tbCopiar = nullptr, *tbAjuda = nullptr, *tbSair = nullptr;
};

// A register's usual wiring: "&Novo", "&Alterar", "&Gravar", "&Excluir", "&Buscar" and "&Listar" run the screen's
// handlers of the classic names (tbNovoClick ...); the print and copy buttons it does not use are hidden.
template <class Tela> void LigarBarraCadastro(Tela* tela)
{
    for (QToolButton* b : {tela->tbImprimir, tela->tbCopiar})
        b->hide();
    QObject::connect(tela->tbNovo, &QToolButton::clicked, tela, &Tela::tbNovoClick);
    QObject::connect(tela->tbAlterar, &QToolButton::clicked, tela, &Tela::tbAlterarClick);
    QObject::connect(tela->tbGravar, &QToolButton::clicked, tela, &Tela::tbGravarClick);
    QObject::connect(tela->tbExcluir, &QToolButton::clicked, tela, &Tela::tbExcluirClick);
    QObject::connect(tela->tbBuscar, &QToolButton::clicked, tela, &Tela::tbBuscarClick);
    QObject::connect(tela->tbListagem, &QToolButton::clicked, tela, &Tela::tbListagemClick);
}

} // namespace tavoren
