#pragma once
// The NF-e's text form: the record templates of each layout version (4.00, 3.10, 2.00, 1.10), which the writer
// fills beside the XML when its option GerarTXTSimultaneamente is on (registered with RegistrarLayoutTXTNFe).

#include <QString>

namespace tavoren::nfe {

// The layout of version `versao` ("4.00": infNFe.versao with two decimals and a point, compared exactly) as one
// text: each template "<KEY> LABEL|FIELD¨|FIELD¨..." upper-cased, followed by LF and CR. Any other version (3.00
// among them) gives '' and no text form is made.
QString LayoutTXT(const QString& versao);

} // namespace tavoren::nfe
