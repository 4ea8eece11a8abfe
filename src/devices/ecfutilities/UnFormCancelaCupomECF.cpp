/*
 * Shows the last coupon of the attached printer with its invoice and cancels it on the printer
 * alone. Opening the screen reads the coupon number, looks up the invoice and leaves the result in
 * the read-only fields and in NotaEmitida. The cancel button decides from that loaded state and
 * does not query again.
 */
#include "UnFormCancelaCupomECF.h"

#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/routines/EventosImpressoraFiscal.h"
#include "framework/widgets/EventosMensagem.h"

#include <QLineEdit>

namespace tavoren {

TFormCancelaCupomECF::TFormCancelaCupomECF(QWidget* parent) : TFormBase(parent), Tela(this)
{
    setObjectName(QStringLiteral("FormCancelaCupomECF"));
    setWindowTitle(QStringLiteral("Cancelameto de Cupom Fiscal"));
    Tela.Construir(AreaCliente(), DeclaracaoFormCancelaCupomECF(), {});
    CarregarUltimoCupom();
}

void TFormCancelaCupomECF::CarregarUltimoCupom()
{
    QString numero;
    // Without a coupon number the fields stay blank, and the blank invoice number later makes
    // tbCancelarClick refuse.
    if (!MostrarRetornoImpressoraFiscal(BibliotecaImpressoraFiscal().NumeroCupom(numero)))
        return;
    LerStatusImpressoraFiscal();
    EditCupom->setText(numero);
    QString serie;
    BibliotecaImpressoraFiscal().NumeroSerie(serie);
    // The coupon is found where the printing recorded it (nfecf, by this printer's serial) or on the invoice itself.
    TQuery nf(QStringLiteral(
        "select nfnum, nfserie, nfparcod, pardes, nfvc, coalesce(nfsta, '') <> 'EX' from nf join par on parcod = nfparcod "
        "where nfempparcod = :0 and (nf_num_cupom = :1 or exists (select 1 from nfecf where "
        "nfecfnfcod = nfcod and nfecfnumserie = :2 and case when nfecfcupom ~ '^[0-9]+$' then "
        "cast(nfecfcupom as integer) end = :3)) order by nfsta = 'EX', nfcod desc limit 1"));
    // Coupon numbers are compared as integers, so "000123" matches 123; the digit test in the
    // query keeps the cast from failing on other text. False sorts before true, so an invoice with
    // a status other than 'EX' is taken before an 'EX' one, then the highest nfcod.
    nf.SetParams(QVariantList{ObterCodigoEmpresa(), numero.toInt(), serie, numero.toInt()});
    nf.Open();
    if (nf.IsEmpty())
        return;
    EditNota->setText(nf.Fields(0).AsString());
    EditSerie->setText(nf.Fields(1).AsString());
    EditParCod->setText(nf.Fields(2).AsString());
    EditParDes->setText(nf.Fields(3).AsString());
    EditValor->setText(FormatFloat(QStringLiteral("#,##0.00"), nf.Fields(4).AsFloat()));
    NotaEmitida = nf.Fields(5).AsBoolean();
}

void TFormCancelaCupomECF::tbCancelarClick()
{
    if (EditNota->text().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Esse cupom não está associado a nenhuma nota fiscal"), tmAdvertencia);
        return;
    }
    // Cancelled here, the coupon would leave its invoice issued, its stock and titles standing.
    if (NotaEmitida) {
        MostrarMensagem(QStringLiteral("Esse cupom pertence à nota fiscal %1 série %2, que está emitida.\r\n"
                                       "Cancele o cupom junto com a nota no Utilitário ECF, página \"Cancelamento de "
                                       "Cupom\".")
                            .arg(EditNota->text().trimmed(), EditSerie->text().trimmed()),
                        tmAdvertencia);
        return;
    }
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja cancelar esse cupom?"), tmConfirmacao) != 6)
        return;
    // A command that fails ends here, before the status is read and shown.
    if (!MostrarRetornoImpressoraFiscal(BibliotecaImpressoraFiscal().CancelaCupom()))
        return;
    const std::optional<QStringList> status = LerStatusImpressoraFiscal();
    // Absent or empty status shows no message; otherwise each line is preceded by a line break.
    if (status && !status->isEmpty()) {
        QString texto;
        for (const QString& l : *status)
            texto += QStringLiteral("\r\n") + l;
        MostrarMensagem(texto, tmInformacao);
    }
}

} // namespace tavoren
