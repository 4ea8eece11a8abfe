#pragma once
// The program's CT-e component with its fixed settings (alert format, the base's folder order, SP, no wait before
// the receipt query, "|" as line break, no CSRT); each issuing service makes its own and sets the rest at run time
// from the company's CT-e settings. No DACTE layout is linked.

#include "cte/ws/VUVuCTe.h"

#include <QObject>

namespace tavoren {

class TDMVUVuCTe : public QObject {
    Q_OBJECT
public:
    explicit TDMVUVuCTe(QObject* Dono = nullptr);

    cte::TVUVuCTe VUVuCTe1;
};

} // namespace tavoren
