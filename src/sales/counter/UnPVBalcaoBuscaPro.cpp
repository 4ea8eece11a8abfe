#include "UnPVBalcaoBuscaPro.h"

#include "UnPVBalcao.h"

namespace tavoren {

TFormPVBalcaoBuscaPro::TFormPVBalcaoBuscaPro(TFormPVBalcao& Tela, const TContextoBuscaPro& Contexto,
                                             const QString& ValorFiltro, const QString& ColunaFiltro)
    : TFormPVBuscaPro(Contexto, ValorFiltro, ColunaFiltro, Tela.Empresa()), Tela(Tela)
{
    setObjectName(QStringLiteral("FormPVBalcaoBuscaPro"));
}

} // namespace tavoren
