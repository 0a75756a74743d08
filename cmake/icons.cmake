# Compiles the installed Bootstrap icons into `target` as :/icons/<name>.svg.
function(quillery_add_icons target)
    find_path(BOOTSTRAP_ICONS printer.svg PATHS /usr/share/bootstrap-icons/svg REQUIRED)
    file(GLOB icons ${BOOTSTRAP_ICONS}/*.svg)
    qt_add_resources(${target} icons PREFIX /icons BASE ${BOOTSTRAP_ICONS} FILES ${icons})
endfunction()
