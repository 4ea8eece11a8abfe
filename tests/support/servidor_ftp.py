#!/usr/bin/env python3
"""The tax authority's FTP server stood in for on loopback: one user, a home folder, every command it gets written
to a log (a password as "***"). With a certificate and key it requires TLS on the control connection and on every
data connection: a transfer over a clear data connection is refused (522). It prints its port on the first line of
its output once it listens, and serves until it is ended."""
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer


def main():
    pasta, usuario, senha, registro = sys.argv[1:5]
    certificado = sys.argv[5] if len(sys.argv) > 6 else None
    chave = sys.argv[6] if len(sys.argv) > 6 else None
    autorizador = DummyAuthorizer()
    autorizador.add_user(usuario, senha, pasta, perm="elrwdf")
    base = FTPHandler
    if certificado:
        from pyftpdlib.handlers import TLS_DTPHandler, TLS_FTPHandler
        base = TLS_FTPHandler

        class DadosTLS(TLS_DTPHandler):
            # A client may make its data connection's handshake before it sends the transfer command: that is
            # waited for, where the library would take the idle connection for a hang-up and close it.
            def readable(self):
                if self._ssl_requested and not self.receive and not self._initialized:
                    return self._ssl_accepting or self._ssl_want_read
                return super().readable()
    log = open(registro, "a", buffering=1)

    class Tratador(base):
        def pre_process_command(self, linha, cmd, arg):
            log.write(("PASS ***" if cmd == "PASS" else linha) + "\n")
            return super().pre_process_command(linha, cmd, arg)

    Tratador.authorizer = autorizador
    Tratador.passive_ports = None
    if certificado:
        Tratador.certfile = certificado
        Tratador.keyfile = chave
        Tratador.dtp_handler = DadosTLS
        Tratador.tls_control_required = True
        Tratador.tls_data_required = True
    servidor = FTPServer(("127.0.0.1", 0), Tratador)
    print(servidor.address[1], flush=True)
    servidor.serve_forever()


if __name__ == "__main__":
    import logging
    logging.disable(logging.CRITICAL)
    main()
