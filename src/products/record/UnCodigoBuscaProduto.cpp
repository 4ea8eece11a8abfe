/*
 * Links the code and quick-search edits to the product queries of TDMProduto. A typed code is
 * tested there and, if taken, replaced from the free-code list, while Validado remembers the last
 * accepted text between calls.
 */
#include "UnCodigoBuscaProduto.h"

#include "UnDMProduto.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/widgets/ControlesDados.h"
#include "framework/widgets/EventosMensagem.h"

#include <QLineEdit>

namespace tavoren {

QString EscolherCodigoLivre(TDBEdit* Codigo)
{
    MostrarPesquisa(Codigo->DataSource(), {Codigo}, {}, TDMProduto::ListagemCodigosLivres(), true, true, false);
    return Codigo->text();
}

void ConferirCodigoDigitado(TDBEdit* Codigo, QString& Validado)
{
    const QString texto = Codigo->text().trimmed();
    // Text that is not a number also converts to 0 and is left alone here. A text equal to
    // Validado is not tested again.
    if (texto.isEmpty() || texto.toInt() == 0 || texto == Validado)
        return;
    if (TDMProduto::CodigoLivre(texto.toInt()))
        Validado = texto;
    else
        Validado = EscolherCodigoLivre(Codigo);
}

void AnotarBuscaRapida(QLineEdit* Busca)
{
    if (!Busca->text().isEmpty())
        Busca->setText(Busca->text() + QStringLiteral(" - 'F3 para busca rápida.'"));
}

int ProdutoDaBuscaRapida(QLineEdit* Busca)
{
    const QString texto = Busca->text();
    const int codigo = TDMProduto::ProdutoPorCodigoBarras(texto);
    if (codigo > 0)
        return codigo;
    MostrarMensagem(QStringLiteral("Não foi possível encontrar o produto com o parâmetro '") + texto + u'\'',
                    tmInformacao);
    Busca->setFocus();
    return 0;
}

} // namespace tavoren
