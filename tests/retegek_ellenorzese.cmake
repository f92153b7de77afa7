# Each core layer compiles its own headers with its include root and fails on a header
# of a layer above it: the arrows between the layers are enforced by the compiler.
# cmake -DCXX=<compiler> -DRETEGEK=<build>/retegek -DMUNKA=<scratch folder> -P this file
set(esetek
  # layer               | a header of its own that reaches below | headers of layers above
  "fenodar_numerics|numerics/Vektorok3D.h|model/Osszetevok.h"
  "fenodar_model|model/InformacioKezelo.h|elements/VElemek.h"
  "fenodar_elements|elements/VElemekBelso.h|analysis/StatikusSzamitas.h,display/RajzKezelo.h"
  "fenodar_analysis|analysis/StatikusSzamitas.h|display/RajzKezelo.h,persistence/FileKezelo.h"
  "fenodar_display|display/Alakzatok.h|analysis/StatikusSzamitas.h,persistence/Munkamenet.h"
  "fenodar_persistence|persistence/FileKezelo.h|ui/QtVaszon.h")
file(MAKE_DIRECTORY ${MUNKA})
set(hibak "")
foreach(e ${esetek})
  string(REPLACE "|" ";" r "${e}")
  list(GET r 0 reteg)
  list(GET r 1 sajat)
  list(GET r 2 felsok)
  string(REPLACE "," ";" felsok "${felsok}")
  foreach(fej ${sajat} ${felsok})
    set(proba ${MUNKA}/proba.cpp)
    file(WRITE ${proba} "#include \"${fej}\"\n")
    execute_process(COMMAND ${CXX} -std=c++20 -fsyntax-only -I${RETEGEK}/${reteg} ${proba}
                    RESULT_VARIABLE kod ERROR_VARIABLE hiba OUTPUT_QUIET)
    if(fej STREQUAL sajat)
      if(NOT kod EQUAL 0)
        list(APPEND hibak "${reteg} cannot compile its own ${fej}: ${hiba}")
      endif()
    elseif(kod EQUAL 0)
      list(APPEND hibak "${reteg} compiles ${fej} of a layer above it")
    elseif(NOT hiba MATCHES "No such file")
      list(APPEND hibak "${reteg} fails on ${fej} for another reason: ${hiba}")
    endif()
  endforeach()
endforeach()
if(hibak)
  message(FATAL_ERROR "Layering: ${hibak}")
endif()
