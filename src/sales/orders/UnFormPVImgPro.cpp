/*
 * Builds a small window around one picture frame and shows it only once the product's picture has
 * been loaded. MostrarImagem turns each failure, whether of the query, the product or the file,
 * into an exception caught in one place, which warns and returns false before ShowModal is
 * reached.
 */
#include "UnFormPVImgPro.h"

#include "framework/data/EventosConsulta.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/EventosMensagem.h"
#include "products/record/UnImagemProduto.h"

namespace tavoren {

namespace {

const TDeclaracaoTela& DeclaracaoFormPVImgPro()
{
    static const TDeclaracaoTela t{
        Tela("FormPVImgPro", "Produto").Dimensoes(480, 360),
        Controle<TFrameImgPro>("FrameImgPro1").Esticada().Em(&TFormPVImgPro::FrameImgPro1),
    };
    return t;
}

} // namespace

TFormPVImgPro::TFormPVImgPro(QWidget* parent) : TFormBase(parent)
{
    // Construir fills FrameImgPro1 through Em, so MostrarImagem can use the pointer without a
    // check.
    TConstrutorTela(this).Construir(AreaCliente(), DeclaracaoFormPVImgPro());
    setWindowTitle(QStringLiteral("Produto"));
}

bool TFormPVImgPro::MostrarImagem(int Produto)
{
    try {
        const QVariantList p =
            AbrirConsultaValor(QStringLiteral("select procod,proarqfoto from pro where procod = :0"), Produto).toList();
        // A product that is not found leaves the list empty, and value(0) then converts to 0.
        if (p.value(0).toInt() <= 0)
            throw std::runtime_error(
                (QStringLiteral("Não foi possível encontrar informações sobre o produto código:") + QString::number(Produto))
                    .toStdString());
        const QString arquivo = p.value(1).toString().trimmed();
        if (arquivo.isEmpty())
            throw std::runtime_error((QStringLiteral("O produto ") + QString::number(Produto)
                                      + QStringLiteral(" não arquivo de imagem cadastrado"))
                                         .toStdString());
        FrameImgPro1->CarregarImagem(arquivo);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return false;
    }
    ShowModal();
    return true;
}

} // namespace tavoren
