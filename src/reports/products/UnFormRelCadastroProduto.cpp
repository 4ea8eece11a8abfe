/*
 * Sets up the product register screen from its own parameter table and supplies the price book's
 * value through a callback, which can refuse the print.
 */
#include "UnFormRelCadastroProduto.h"

#include "framework/widgets/EventosMensagem.h"

#include <QLineEdit>

namespace tavoren {

namespace {

using C = TCodificacao;

const std::vector<TParametroRelatorio>& Parametros()
{
    // The codes "C" and "R" follow the order of rgCodRefPro's options, Código then Referência; the
    // two must change together.
    static const std::vector<TParametroRelatorio> p = {
        {"P_CLI", "EditCli", C::CodigoVazio},
        // nothing at all without a price book
        {"P_LP", "EditLivro", C::Proprio},
        {"P_FORN", "EditForn", C::Codigo},
        {"P_DEPP", "EditDepp", C::Codigo},
        {"P_SECP", "EditSecp", C::Codigo},
        {"P_CAT", "EditCat", C::Codigo},
        {"P_SCAT", "EditScat", C::Codigo},
        {"P_FAM", "EditFam", C::Codigo},
        {"P_MARCA", "EditMarca", C::Codigo},
        {"P_APP", "EditApp", C::Codigo},
        {"P_ESTDISP", "checkEstDisp", C::SimNao},
        {"P_GRUPO", "cbAgrup", C::Indice},
        {"P_IMAGEM", "cbImagem", C::Indice},
        {"P_CODREF", "rgCodRefPro", C::TabelaCodigo, {QStringLiteral("C"), QStringLiteral("R")}},
        {"P_VL", "checkSemVl", C::SimNao},
    };
    return p;
}

} // namespace

TFormRelCadastroProduto::TFormRelCadastroProduto(QWidget* parent) : TFormBaseRelFiltros(parent)
{
    MontarRelatorio(DeclaracaoFormRelCadastroProduto(), Parametros(), {}, {}, nullptr, QStringLiteral("RELACAO_PRODUTO"));
    // Answers for the P_LP row, the only one marked Proprio; it ignores its argument, so a second
    // such row would also receive the book's number.
    Filtros.ValorProprio = [this](const TParametroRelatorio&) -> std::optional<QString> {
        // toLongLong gives 0 for text that is no number, so a blank, "abc" and "-3" all end in the
        // message, while " 012 " is sent as "12".
        const qint64 livro = findChild<QLineEdit*>(QStringLiteral("EditLivro"))->text().trimmed().toLongLong();
        if (livro <= 0) {
            MostrarMensagem(QStringLiteral("Busque um livro"), tmInformacao);
            return std::nullopt;
        }
        return QString::number(livro);
    };
}

} // namespace tavoren
