-- The support login serves the desk as the approving profile: it takes orders from credit analysed to approved.
update usu set usu_perfil_apoio = 'AP' where usulogin = 'tavoren';
