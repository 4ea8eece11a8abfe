/*
 * Ties the class name of each label screen to a small factory, so that a caller holding only the
 * name as text can have the screen created, without a parent, when the factory runs.
 */
#include "TelasEtiquetas.h"

#include "UnFormCestaPropEtiq.h"
#include "UnFormImprEtiq.h"
#include "UnFormLayEtiqZebra.h"
#include "UnFrmConfGEtiq.h"
#include "framework/dispatch/UnTelas.h"

namespace tavoren {

void InstalarTelasEtiquetas()
{
    RegistrarClasseTela(QStringLiteral("TFormLayEtiqZebra"), [] { return new TFormLayEtiqZebra; });
    RegistrarClasseTela(QStringLiteral("TFormImprEtiq"), [] { return new TFormImprEtiq; });
    RegistrarClasseTela(QStringLiteral("TFrmConfGEtiq"), [] { return new TFrmConfGEtiq; });
    RegistrarClasseTela(QStringLiteral("TFormCestaPropEtiq"), [] { return new TFormCestaPropEtiq; });
}

} // namespace tavoren
