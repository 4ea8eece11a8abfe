#pragma once
// The drivers of the fiscal printer models the component can choose. Each carries its model's name, file prefix,
// code page, columns, capabilities and port settings; until a driver brings its printer's protocol it keeps the
// base's behaviour, so its operations refuse with the not-implemented message naming the printer.

#include "VUVuECFClass.h"
#include "devices/bematech/VUVuECFBematech.h"
#include "devices/dataregis/VUVuECFDataRegis.h"
#include "devices/daruma/VUVuECFDaruma.h"
#include "devices/mecaf/VUVuECFMecaf.h"
#include "devices/ncr/VUVuECFNCR.h"
#include "devices/quattro/VUVuECFQuattro.h"
#include "devices/schalter/VUVuECFSchalter.h"
#include "devices/urano/VUVuECFUrano.h"
#include "devices/yanco/VUVuECFYanco.h"
#include "devices/emulated/VUVuECFEmulador.h"
#include "devices/icash/VUVuECFICash.h"
#include "devices/epson/VUVuECFEpson.h"
#include "devices/sweda/VUVuECFSweda.h"
#include "devices/sweda/VUVuECFSwedaSTX.h"
#include "devices/escecf/VUVuECFEscECF.h"
#include "devices/fiscnet/VUVuECFFiscNET.h"

namespace tavoren {

#define TAVOREN_DRIVER_ECF(Classe)                                                                                   \
    class Classe : public TVUVuECFClass {                                                                          \
    public:                                                                                                        \
        explicit Classe(TVUVuECF* Owner);                                                                          \
    };


#undef TAVOREN_DRIVER_ECF

} // namespace tavoren
