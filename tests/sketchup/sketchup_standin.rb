# Stand-in for SketchUp behind its Ruby Console, for tests. Runs every line it reads
# on standard input, as the console runs a line when its Return arrives, against a
# tiny Sketchup module that records what the statements did.
#   ruby sketchup_standin.rb [--line-limit=N] [--fail-line=N] [RECORDS]
# Records go to the file RECORDS (standard output without one), one per line:
#   line <hex>     every line run, as received
#   add <hex>      materials.add(name); any other arguments: inspect of their list
#   lookup <hex>   materials[name]
#   texture <on> <hex>  material.texture = path; <on> is the hex of the material's name
#   size <on> <value>   material.texture.size = value (Ruby's inspect of the number)
#   face <hex>     entities.add_face(points): Ruby's inspect of the points; the faces
#                  are named "face 1", "face 2", ... in the order they are added
#   color <hex>    Sketchup::Color.new(arguments): inspect of the argument list
#   front <on> <hex>  face.material = value, and back <on> <hex> face.back_material =
#                  value: inspect of the value (a Color shows its argument list); <on>
#                  is the hex of the face's name
#   error <hex>    a line that raised (syntax error included)
#   bind <hex>     after a line, each console variable that it bound to another object
#                  (or bound first): "name = " and the inspect of the new value
# Strings are written as the hex of their bytes, so any name survives the record.
# Options, to play a console that fails a line:
#   --line-limit=N  keeps only the first N characters of a line, as a terminal does
#                   (Linux keeps 4,095 and drops the rest up to the Return)
#   --fail-line=N   the N-th line (counted from 1) raises instead of running, as a
#                   statement SketchUp refuses

$line_limit = nil
$fail_line = nil
records_file = nil
ARGV.each do |argument|
  case argument
  when /\A--line-limit=(\d+)\z/ then $line_limit = Integer($1)
  when /\A--fail-line=(\d+)\z/ then $fail_line = Integer($1)
  else records_file = argument
  end
end

$record = records_file ? File.open(records_file, "a") : $stdout
$record.sync = true

def hex(value)
  value.is_a?(String) ? value.b.unpack1("H*") : value.inspect
end

def record(kind, value, on = nil)
  $record.puts(on ? "#{kind} #{hex(on)} #{hex(value)}" : "#{kind} #{hex(value)}")
end

module Sketchup
  class Texture
    def initialize(material)
      @material = material
    end

    def size=(value)
      record("size", value, @material.name)
    end
  end

  class Material
    attr_reader :name

    def initialize(name)
      @name = name
    end

    def texture=(path)
      record("texture", path, @name)
      @texture = Texture.new(self)
    end

    def texture
      @texture
    end

    def inspect
      "#<Material #{@name.inspect}>"
    end
  end

  class Materials
    # Takes any arguments, so that a call of add is recorded whatever it is given (the
    # start of a line cut short may call it with none).
    def add(*arguments)
      name = arguments.length == 1 && arguments[0].is_a?(String) ? arguments[0] : arguments.inspect
      record("add", name)
      Material.new(name)
    end

    def [](name)
      record("lookup", name)
      Material.new(name)
    end
  end

  class Color
    def initialize(*arguments)
      @arguments = arguments
      record("color", arguments.inspect)
    end

    def inspect
      @arguments.inspect
    end
  end

  class Face
    def initialize(name)
      @name = name
    end

    def material=(value)
      record("front", value.inspect, @name)
    end

    def back_material=(value)
      record("back", value.inspect, @name)
    end

    def inspect
      "#<Face #{@name}>"
    end
  end

  class Entities
    def count
      0
    end

    def add_face(*points)
      record("face", points.inspect)
      @faces = (@faces || 0) + 1
      Face.new("face #{@faces}")
    end
  end

  class Model
    def materials
      @materials ||= Materials.new
    end

    def entities
      @entities ||= Entities.new
    end
  end

  def self.active_model
    @model ||= Model.new
  end
end

# One binding for the whole session, so that "model", "materials" and "material"
# set by one line are there for the next, as in the console. It is made in a method
# of its own, so that it holds no variable of this script.
def console_binding
  binding
end

def variables(console)
  console.local_variables.to_h { |name| [name, console.local_variable_get(name)] }
end

console = console_binding
number = 0
$stdin.each_line do |line|
  number += 1
  line = line.chomp
  line = line.byteslice(0, $line_limit) if $line_limit
  record("line", line)
  before = variables(console)
  begin
    raise "line #{number} refused" if number == $fail_line
    eval(line, console)
  rescue Exception => e
    record("error", "#{e.class}: #{e.message}")
  end
  variables(console).each do |name, value|
    unless before.key?(name) && before[name].equal?(value)
      record("bind", "#{name} = #{value.inspect}")
    end
  end
end
