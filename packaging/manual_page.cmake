# obturance_manual_page(SOURCE OUTPUT): writes the manual page from its source, in UTF-8, with
# the project's values (configure_file @ONLY), and every character beyond ASCII as groff's escape
# for it. man reads the page's coding line and runs preconv itself, but plain groff reads a page as
# Latin-1 unless told otherwise: so written, the page shows its accents to both. The letters of
# French take groff's names (é as \['e], « as \[Fo]), which the indexer of man-db (lexgrog) reads
# too, for apropos and whatis; any other character its code (\[u2014]).

# Code points and groff's names for them.
set(obturance_groff_names
  00C0 `A 00C2 ^A 00C4 :A 00C6 AE 00C7 ,C 00C8 `E 00C9 'E 00CA ^E 00CB :E 00CE ^I 00CF :I
  00D4 ^O 00D9 `U 00DB ^U 00DC :U 00E0 `a 00E2 ^a 00E4 :a 00E6 ae 00E7 ,c 00E8 `e 00E9 'e
  00EA ^e 00EB :e 00EE ^i 00EF :i 00F4 ^o 00F9 `u 00FB ^u 00FC :u 00FF :y 0152 OE 0153 oe
  00AB Fo 00BB Fc)

function(obturance_manual_page source output)
  configure_file(${source} ${output}.utf8 @ONLY)
  file(READ ${output}.utf8 text)
  # Each run of bytes beyond ASCII, once.
  string(REGEX MATCHALL "[^\t\n -~]+" runs "${text}")
  list(REMOVE_DUPLICATES runs)
  foreach(run IN LISTS runs)
    string(HEX "${run}" hex)
    string(LENGTH "${hex}" length)
    set(escaped "")
    set(at 0)
    while(at LESS length)
      # The lead byte says how many bytes the character has: 110xxxxx two, 1110xxxx three,
      # 11110xxx four.
      string(SUBSTRING "${hex}" ${at} 2 byte)
      math(EXPR lead "0x${byte}")
      if(lead GREATER_EQUAL 240)
        set(count 4)
        math(EXPR code "${lead} & 7")
      elseif(lead GREATER_EQUAL 224)
        set(count 3)
        math(EXPR code "${lead} & 15")
      elseif(lead GREATER_EQUAL 192)
        set(count 2)
        math(EXPR code "${lead} & 31")
      else()
        message(FATAL_ERROR "${source} is not in UTF-8")
      endif()
      foreach(i RANGE 1 ${count})
        if(i LESS count)
          math(EXPR next "${at} + 2 * ${i}")
          string(SUBSTRING "${hex}" ${next} 2 byte)
          if(NOT byte MATCHES "^[89ab]")
            message(FATAL_ERROR "${source} is not in UTF-8")
          endif()
          math(EXPR code "(${code} << 6) | (0x${byte} & 63)")
        endif()
      endforeach()
      math(EXPR code "${code}" OUTPUT_FORMAT HEXADECIMAL)
      string(SUBSTRING "${code}" 2 -1 digits)
      string(TOUPPER "${digits}" digits)
      string(LENGTH "${digits}" width)
      while(width LESS 4)
        string(PREPEND digits 0)
        math(EXPR width "${width} + 1")
      endwhile()
      list(FIND obturance_groff_names ${digits} index)
      if(index GREATER_EQUAL 0)
        math(EXPR index "${index} + 1")
        list(GET obturance_groff_names ${index} name)
        string(APPEND escaped "\\[${name}]")
      else()
        string(APPEND escaped "\\[u${digits}]")
      endif()
      math(EXPR at "${at} + 2 * ${count}")
    endwhile()
    string(REPLACE "${run}" "${escaped}" text "${text}")
  endforeach()
  # Written only when it changes, as configure_file does.
  if(EXISTS ${output})
    file(READ ${output} written)
    if(written STREQUAL text)
      return()
    endif()
  endif()
  file(WRITE ${output} "${text}")
endfunction()
