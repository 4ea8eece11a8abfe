/*
 * Shows one report address in a window of its own. AbrirNavegadorRelatorio creates the form and
 * passes the address to AbrirEndereco, which hands it to Visor and brings the window to the front;
 * the toolbar can then reload the page or close the window.
 */
#include "UnFormNavegador.h"

#include "framework/widgets/EventosTela.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavoren {

TFormNavegador::TFormNavegador(QWidget* parent) : TFormBase(parent)
{
    setObjectName(QStringLiteral("FormNavegador"));
    setWindowTitle(QStringLiteral("Visualizador de Relatórios Jasper"));
    auto* raiz = new QVBoxLayout(AreaCliente());
    auto* barra = new QHBoxLayout;
    // findChild looks two of these names up again below, so a name changed here must change there
    // too, or the button's click is left unconnected.
    const struct {
        const char* nome;
        const char* texto;
        const char* dica;
    } botoes[] = {{"tbAtualizar", "Atualizar", ""}, {"tbAjuda", "A&juda", "Conteúdo de Ajudas"}, {"tbSair", "Sair", "Retorna"}};
    for (const auto& b : botoes) {
        auto* botao = new QPushButton(QString::fromUtf8(b.texto), this);
        botao->setObjectName(QString::fromLatin1(b.nome));
        botao->setToolTip(QString::fromUtf8(b.dica));
        barra->addWidget(botao);
    }
    barra->addStretch();
    raiz->addLayout(barra);
    Visor = new TVisorRelatorio(this);
    raiz->addWidget(Visor, 1);
    connect(findChild<QPushButton*>(QStringLiteral("tbAtualizar")), &QPushButton::clicked, this,
            [this] { tbAtualizarClick(); });
    DefinirAjudaBotao(this, 108);
    connect(findChild<QPushButton*>(QStringLiteral("tbSair")), &QPushButton::clicked, this, [this] { tbSairClick(); });
}

void TFormNavegador::AbrirEndereco(const QString& Endereco)
{
    Visor->Carregar(Endereco);
    showMaximized();
    raise();
    activateWindow();
}

TFormNavegador* AbrirNavegadorRelatorio(const QString& Endereco)
{
    auto* f = new TFormNavegador;
    // The form has no parent and deletes itself when closed, so the returned pointer must not be
    // used after that.
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->AbrirEndereco(Endereco);
    return f;
}

} // namespace tavoren
