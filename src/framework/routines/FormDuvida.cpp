#include "FormDuvida.h"

#include "EventosTela.h"
#include "ProvedorRespostas.h"

#include <QGroupBox>
#include <QVBoxLayout>

namespace tavoren {

TFormDuvida::TFormDuvida()
{
    setObjectName(QStringLiteral("FormDuvida"));
    setWindowTitle(QStringLiteral("Informações sobre o Preço do Produto."));
    auto* l = new QVBoxLayout(AreaCliente());
    auto grupo = [&](const QString& titulo, const char* nome) {
        auto* g = new QGroupBox(titulo, AreaCliente());
        auto* lg = new QVBoxLayout(g);
        auto* m = new QPlainTextEdit(g);
        m->setObjectName(QLatin1String(nome));
        m->setReadOnly(true);
        lg->addWidget(m);
        l->addWidget(g);
        return m;
    };
    MemoLivro = grupo(QStringLiteral("Livro de Preços"), "MemoLivro");
    MemoPromo = grupo(QStringLiteral("Promoção"), "MemoPromo");
    MemoCol = grupo(QStringLiteral("Coluna"), "MemoCol");
    MemoINFO = new QPlainTextEdit(MemoCol->parentWidget());
    MemoINFO->setObjectName(QStringLiteral("MemoINFO"));
    MemoINFO->setReadOnly(true);
    MemoCol->parentWidget()->layout()->addWidget(MemoINFO);
    MemoPreco = grupo(QStringLiteral("Preço Final"), "MemoPreco");
    bbOk = new QPushButton(QStringLiteral("&OK"), AreaCliente());
    bbOk->setObjectName(QStringLiteral("bbOk"));
    l->addWidget(bbOk);
    connect(bbOk, &QPushButton::clicked, this, [this] {
        SetModalResult(mrOk);
        if (isVisible())
            close();
    });
    RegistrarDialogoAberto(TDialogoFrente::FormacaoPreco, this);
}

void TFormDuvida::FormShow()
{
    TFormBase::FormShow();
    for (QPlainTextEdit* m : {MemoLivro, MemoCol, MemoPreco})
        m->setVerticalScrollBarPolicy(m->blockCount() >= 8 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

} // namespace tavoren
